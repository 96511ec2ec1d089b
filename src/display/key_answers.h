#pragma once
// What a key on the board did, in words a screen reader says at once: the place an arrow
// picks, the checker a move key moved, the dice a roll shows, the move the dice key
// committed; and, for a key that changed nothing, why. The board's description stays
// the whole picture; these are the answer to the one key.
#include "display/board_keys.h"
#include "game/game_state.h"
#include <QString>

// The picked place and what stands on it: "point 13, 4 checkers", "the bar, 1 checker";
// "no checker to pick" when nothing is picked.
QString describePick(const GameState& game, int picked);

// The answer to `key` pressed with `picked` picked, from the game as it stood before the
// key and as it stands after it. Empty where the game's own line says it (a roll, a
// double offered).
QString answerOfKey(BoardKey key, const GameState& before, const GameState& after, int picked);
