#pragma once
// Pip counts and the engine's view of the position, rebuilt from the checker arrays.
#include "game/game_state.h"

class MatchEvents;

// Rebuilds engineBoard and both pip counts from the checkers. A record that stands
// on no place (point 0: a board line accounted for fewer checkers) counts nowhere.
void countPips(GamePosition& pos);

// countPips, then announces both counts; offline a side without pips ends the game.
void getPips(GameState& gs, MatchEvents& events);
