#pragma once
// The engine's view of a position: 50 counts in two halves of 25.
//   index 0..24   the side NOT on roll
//   index 25..49  the side on roll
// Within a half, index k holds that side's checkers at distance k + 1 from its own
// home, so k = 24 is its bar. Borne-off checkers are not counted.
// A checker of the side on roll at its distance d stands on the other side's
// distance 25 - d, so half index k of one side faces half index 23 - k of the other.
#include <QString>
#include <array>
#include <cstdint>

using EnginePosition = std::array<int32_t, 50>;

namespace enginepos {
constexpr int Half = 25;
constexpr int Bar = 24;        // half index of the bar
constexpr int OnRoll = 25;     // first index of the side on roll
constexpr int Checkers = 15;   // checkers of one side
}

// engineBoard[side][distance]: side 0 black (local), 1 white (engine); distance 1..24
// on the board, 25 the bar, 0 borne off (ignored here).
using EngineBoard = std::array<std::array<int16_t, 26>, 2>;

// The 50 counts with black (the local side) on roll when localOnRoll, else white.
EnginePosition fillEnginePosition(const EngineBoard& board, bool localOnRoll);

// Empty when the position can be sent to the engine; else what is wrong with it:
// each side 1..15 checkers, no count below 0, no point held by both sides.
QString checkEnginePosition(const EnginePosition& pos);

// The same position seen by the other side (the halves change places).
EnginePosition swapSides(const EnginePosition& pos);
