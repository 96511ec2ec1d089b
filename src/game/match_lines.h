#pragma once
#include <QStringList>

struct GameState;

// The lines of the match being played and of watched matches, as received or built,
// in order. The line dispatcher appends; the match records write them to files.
struct MatchLines {
    QStringList gameLog;
    QStringList watchLog;
    // How many lines of watchLog are in a watched-games file already.
    qsizetype watchLogSaved = 0;
};

// Both lists hold the lines only: the first line is at index 0, there is no empty
// placeholder entry, and an empty list means nothing to write.

// While the match is logged, a text line goes to the log of the match played and of
// the match watched; a numbered line of the server's client protocol never does.
void logMatchLine(const GameState& gs, MatchLines& lines, const QString& line);
