#pragma once
// Showing a roll: the entered moves are emptied, the turn-start snapshot that undo
// returns to is taken, and the dice are drawn.
#include "game/play_parts.h"
#include <cmath>

void showBlackDice(PlayParts& ctx);
void showWhiteDice(PlayParts& ctx);

// The turn between two rolls: nothing of it is entered yet, and a press on the cube
// offers a double.
void enterDoublePhase(TurnEntry& entry);
// The server asks the local side to roll or double: its turn, no dice shown, the double
// phase.
void beginRollOrDouble(GameState& gs);

// A wait in seconds as whole milliseconds, halves to the even neighbour.
inline int secondsToMs(double seconds)
{
    return int(std::nearbyint(seconds * 1000.0));
}
