#pragma once
#include <QString>
#include <QStringList>
#include <map>

struct MatchFlags;

// The lines of the match being played and of watched matches, as received or built,
// in order. The line dispatcher appends; the match records write them to files.
struct MatchLines {
    QStringList gameLog;
    QStringList watchLog;
    // How many lines of watchLog are in a watched-games file already.
    qsizetype watchLogSaved = 0;
    // The lines of saved matches read back for a resume that was offered or asked
    // for, by opponent. They join gameLog only when the server resumes that match.
    std::map<QString, QStringList> resumable;
};

// Both lists hold the lines only: the first line is at index 0, there is no empty
// placeholder entry, and an empty list means nothing to write.

// While the match is logged, a text line goes to the log of the match played and of
// the match watched; a numbered line of the server's client protocol never does.
void logMatchLine(const MatchFlags& flags, MatchLines& lines, const QString& line);

// The opponent whose saved match the server says this line resumes: "dan" of "You are
// now playing with dan. Your running match was loaded." and of "dan has joined you.
// Your running match was loaded."; empty for any other line.
QString resumedOpponent(const QString& startLine);

// A match starts with this line. When the server says it resumed the saved match of
// an opponent whose lines were read back, those lines come first in gameLog; any other
// match starts without them, and they wait for their own resume.
void matchLogStarts(MatchLines& lines, const QString& startLine);
