#pragma once
// Positions for the engine tests, built from (distance, count) stacks of each side.
#include "game/engine_position.h"
#include <initializer_list>
#include <utility>

namespace enginetest {

using Stack = std::pair<int, int>;   // distance from the side's own home (25 bar), count

inline EnginePosition position(std::initializer_list<Stack> onRoll, std::initializer_list<Stack> other)
{
    EnginePosition pos{};
    for (auto [distance, count] : other)
        pos[distance - 1] += count;
    for (auto [distance, count] : onRoll)
        pos[enginepos::OnRoll + distance - 1] += count;
    return pos;
}

inline const std::initializer_list<Stack> start = {{6, 5}, {8, 3}, {13, 5}, {24, 2}};

} // namespace enginetest
