#pragma once
// How the server, offline play, the match log and the engine name the two sides, and
// the words that begin the local side's move text.
#include <QString>

namespace sidename {
// The local side whenever the user plays: the first player of a board line, the
// speaker of his own lines, the first name of a log.
inline const QString you = QStringLiteral("You");
// The engine as the board, the invitation and the match log name it.
inline const QString engine = QStringLiteral("GnuBG");
// The start of the local side's move text ("You move 8-5 6-5").
inline const QString youMove = QStringLiteral("You move ");
} // namespace sidename
