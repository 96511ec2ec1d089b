#pragma once
// Showing a roll: the entered moves are emptied, the turn-start snapshot that undo
// returns to is taken, and the dice are drawn.
#include "game/game_context.h"
#include <cmath>

void showBlackDice(GameContext& ctx);
void showWhiteDice(GameContext& ctx);

// A wait in seconds as whole milliseconds, halves to the even neighbour.
inline int secondsToMs(double seconds)
{
    return int(std::nearbyint(seconds * 1000.0));
}
