#pragma once
// The position model's checkers.
//
// Point numbering, used everywhere a checker is placed. The local side is always
// black ("You"; when watching, the first player of the board line); the opponent is
// white.
//   1..24  the points. Black moves from 24 down to 1 and bears off from 1..6;
//          white moves from 1 up to 24 and bears off from 19..24.
//   25     white's borne-off tray
//   26     black's bar
//   27     black's borne-off tray
//   28     white's bar
// Slot 1 is the bottom checker of a stack (the one at the board's edge); the checkers
// of one side on one place always hold slots 1..k without gaps.
#include <array>
#include <cstdint>

namespace place {
constexpr int WhiteTray = 25;
constexpr int BlackBar = 26;
constexpr int BlackTray = 27;
constexpr int WhiteBar = 28;
constexpr int Count = 28;
constexpr int SlotsPerPlace = 15;
}

// Where a checker stands; the display knows where each place is drawn.
struct CheckerRecord {
    int16_t point = 0;   // 0: the checker stands nowhere
    int16_t slot = 0;
    bool operator==(const CheckerRecord&) const = default;
};

// Fifteen checkers of one side; index 0..14 stands for the records numbered 1..15.
using CheckerArray = std::array<CheckerRecord, 15>;
