#pragma once
// The moments of the drawn board the game acts on: after a full repaint the dead-cube
// rule, after a roll is shown the pause that paces play.
#include "game/board_sides.h"
#include "game/play_parts.h"

// The whole board is drawn again; once doubling cannot help the local side any more,
// it is asked no more before each roll.
void showWholeBoard(PlayParts& ctx);
// The side's roll is drawn (with its sound), then play waits its pause, unless the
// server's later lines have already arrived.
void showRolledDice(PlayParts& ctx, BoardSide side);
