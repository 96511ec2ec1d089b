#pragma once
// Positions for the move generator and engine tests, built from (distance, count)
// stacks of each side. The side on roll is side 0 (black), the other side 1.
#include "game/engine_board.h"
#include <initializer_list>
#include <utility>

namespace enginetest {

using Stack = std::pair<int, int>;   // distance from the side's own home (25 bar), count

constexpr int OnRoll = 0;
constexpr int Other = 1;

inline EngineBoard position(std::initializer_list<Stack> onRoll, std::initializer_list<Stack> other)
{
    EngineBoard board{};
    for (auto [distance, count] : onRoll)
        board[OnRoll][std::size_t(distance)] += count;
    for (auto [distance, count] : other)
        board[Other][std::size_t(distance)] += count;
    return board;
}

inline const std::initializer_list<Stack> start = {{6, 5}, {8, 3}, {13, 5}, {24, 2}};

} // namespace enginetest
