#pragma once
// The one position form of the engine road, the game state's engineBoard:
//   board[side][distance]   side 0 black (the local side), 1 white (the engine)
//   distance 0              that side's borne-off checkers
//   distance 1..24          a point, counted from that side's own home
//   distance 25             that side's bar
// A checker of one side at distance d stands on the other side's distance 25 - d.
// Which side is on roll travels beside the board (onRoll, 0 or 1).
#include <QString>
#include <array>
#include <cstdint>

using EngineBoard = std::array<std::array<int16_t, 26>, 2>;

namespace engineboard {
constexpr int Off = 0;
constexpr int Bar = 25;
constexpr int Checkers = 15;   // checkers of one side
}

// Checkers of the side on the board (points and bar, not the borne-off ones).
int checkersOnBoard(const EngineBoard& board, int side);

// The position a game starts from, both sides alike.
EngineBoard startingBoard();

// Empty when the position can be sent to the engine; else what is wrong with it:
// each side 1..15 checkers on the board, no count below 0, no point held by both.
QString checkEngineBoard(const EngineBoard& board);
