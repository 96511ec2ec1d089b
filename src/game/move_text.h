#pragma once
// The move text: a player name, "moves" (the local side's may say "move") and one to
// four from-to pairs such as 8-5, bar-20, 3-off. Tokens are cut at "-", ".", ":" and
// blank. "bar" (as a from) is the mover's bar, "off" (as a to) its tray; any other
// token is a point, read as 25 - n on a mirrored board.
#include "game/game_state.h"
#include <QString>
#include <QStringView>
#include <vector>

struct MoveText {
    QString player;
    std::vector<TurnMove> pairs;   // in the model's numbering: bar 26/28, tray 27/25
    QString error;                 // the first pair that could not be read; pairs before it stay
};

enum class MoverSide { Black, White };

// A text whose second token is not an accepted verb, or whose token count is not 4, 6,
// 8 or 10, gives no pairs and no error. A pair naming a point outside 1..24 (other
// than by "bar" and "off") is an error.
MoveText parseMoveText(QStringView text, MoverSide side, bool mirrored);

// The text the local side sends for its entered moves: "from-to " per move, 26 written
// "bar", 27 "off", mirrored points as 25 - n.
QString formatTurnMoves(const std::array<TurnMove, 4>& moves, bool mirrored);
