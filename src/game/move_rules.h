#pragma once
// The backgammon rules for the local side's own moves (black: from 24 down to 1, bar
// 26, tray 27; see checkers.h) and the classification of a lost game. The opponent's moves come ready-made and are not checked here.
#include "game/game_state.h"
#include <QString>
#include <optional>

// The target of black checker `index` (0..14) with die selector 1 (die1) or 2 (die2):
// a point 1..24, or 27 to bear off; nothing when the move is not allowed.
std::optional<int> canBlackMove(const GamePosition& pos, int index, int dieSelector);

// Fewer than two white checkers on point `target` (1..24).
bool canMoveThere(const GamePosition& pos, int target);

// A checker on `from` may bear off with a die that reaches `target` (0 exact, below 0
// overshooting).
bool canBlackBearoff(const GamePosition& pos, int from, int target);

// Neither die lets a checker enter from the bar.
bool isDancingBlack(const GamePosition& pos);

// "resign n ", "resign g " or "resign b " for the side that has lost (0 black,
// 1 white); empty for any other value.
QString getResignType(const GamePosition& pos, int side);

// Number of black / white checkers on a place.
int blackCheckersOn(const GamePosition& pos, int point);
int whiteCheckersOn(const GamePosition& pos, int point);
