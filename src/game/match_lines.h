#pragma once
#include <QStringList>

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
