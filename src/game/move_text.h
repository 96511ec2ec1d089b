#pragma once
// The move text: a player name, "moves" (the local side's may say "move") and one to
// four from-to pairs such as 8-5, bar-20, 3-off. Its pieces are cut at "-", ".", ":"
// and blank. "bar" (as a from) is the mover's bar, "off" (as a to) its tray; any other
// piece is a point, read as 25 - n on a mirrored board.
#include "game/game_state.h"
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// A move text as the line dispatcher hands it on, typed from its one cut of the line.
struct MoveText {
    QString text;        // the line, or the text built for the local side's forced move
    QString player;      // the first and second token cut at blank, colon and comma
    QString verb;
    QStringList pieces;  // the text cut at "-", ".", ":" and blank: name, verb, then from and to of each pair

    // From a line's tokens cut at blank, colon and comma; each token is cut once more at
    // "-" and ".". A comma is no separator of a move text, so a text holding one is cut
    // as a whole.
    static MoveText fromTokens(QString text, const QStringList& tokens);
    static MoveText fromText(QString text);
};

// The pairs of a move text for one side, in the model's numbering.
struct MovePairs {
    std::vector<TurnMove> pairs;   // bar 26/28, tray 27/25
    QString error;                 // the first pair that could not be read; pairs before it stay
};

enum class MoverSide { Black, White };

// A text whose second piece is not an accepted verb, or whose piece count is not 4, 6,
// 8 or 10, gives no pairs and no error. A pair naming a point outside 1..24 (other
// than by "bar" and "off") is an error.
MovePairs readMovePairs(const MoveText& moves, MoverSide side, bool mirrored);
MovePairs parseMoveText(QStringView text, MoverSide side, bool mirrored);

// The text the local side sends for its entered moves: "from-to " per move, 26 written
// "bar", 27 "off", mirrored points as 25 - n.
QString formatTurnMoves(const std::array<TurnMove, 4>& moves, bool mirrored);
