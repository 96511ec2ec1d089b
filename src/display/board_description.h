#pragma once
// The drawn board and its labels in words, for a screen reader: the board's picture
// says nothing to one, so its accessible description states what the picture shows
// (whose roll and the dice, the cube, the pips, the score, and where every checker
// stands), and each label says what its bare number counts.
#include "game/game_labels.h"
#include "game/board_sides.h"
#include "game/game_state.h"
#include <QString>
#include <optional>

// What the board shows beside the checkers, as it was drawn last.
struct DrawnDiceAndCube {
    std::optional<BoardSide> diceOf;   // whose roll the dice show; none while no dice show
    int dice[2] = {0, 0};
    // Where the cube stands, numbered as showCube's side: 0 centre, 1 offered to black,
    // 2 offered to white, 3 owned by black, 4 owned by white; none before it is drawn.
    std::optional<int> cubePlace;
    int cubeValue = 1;
    bool crawford = false;                    // the Crawford game's cube, which cannot be turned
};

// The board's accessible name.
inline const QString kBoardName = QStringLiteral("Backgammon board");

// For example "You on roll, dice 6 and 1; entered 13-7; cube 2, GnuBG owns it; You 167 pips, GnuBG
// 159 pips; score 1-0 of 5; You: 2 on 24, 5 on 13, 3 on 8, 5 on 6; GnuBG: ...". Points
// are numbered as on the board, from the local side's home.
QString describeBoard(const GameState& game, const DrawnDiceAndCube& drawn);

// The board's accessible name with the local side's place picked by the keyboard (0:
// none): "Backgammon board, point 13 picked, 4 checkers"; its count changes with each
// move from or to that place, so the name tells it.
QString describeBoardName(const GameState& game, int picked);

// What a board label shows, for example "Score of GnuBG", or "Name of the first
// player, rating 1504" once an offline match is over.
QString describeLabel(GameLabel label, const MatchFacts& facts);
// The name a screen reader gives a board label: a name label showing a rating beside
// the name goes by the name alone; empty where the label's text is its name.
QString spokenLabelName(GameLabel label, const MatchFacts& facts);

// The name a side goes by in these descriptions: its name label's, else "You" for the
// local side and "the opponent" for the other.
QString sideName(const MatchFacts& facts, bool local);
