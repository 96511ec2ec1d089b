#pragma once
// Small positions for the rule tests, written as stacks.
#include "game/game_state.h"
#include <initializer_list>

struct Stack {
    int point;
    int count;
};

// Fills the side from record 0 on; records not used stand on no place.
inline void setSide(CheckerArray& side, std::initializer_list<Stack> stacks)
{
    side.fill(CheckerRecord{});
    std::size_t i = 0;
    for (const Stack& s : stacks)
        for (int k = 1; k <= s.count && i < side.size(); ++k)
            side[i++] = CheckerRecord{int16_t(s.point), int16_t(k)};
}

inline void setStartPosition(GameState& gs)
{
    setSide(gs.blackCheckers, {{24, 2}, {13, 5}, {8, 3}, {6, 5}});
    setSide(gs.whiteCheckers, {{1, 2}, {12, 5}, {17, 3}, {19, 5}});
}

// The index of the first black record on a point, -1 when none.
inline int blackOn(const GameState& gs, int point)
{
    for (std::size_t i = 0; i < gs.blackCheckers.size(); ++i)
        if (gs.blackCheckers[i].point == point)
            return int(i);
    return -1;
}
