#pragma once
// A Jellyfish match file (.mat, as the log conversion writes it) turned back into a
// match log for the replay: the join and game start lines, each player's rolls and
// moves, and a board line after each move. The board lines show the starting
// position; doubles, takes, drops and wins add nothing.
//
// The opponent's column (left) is counted from the other side and written mirrored
// (n as 25 - n); the right column's moves stand as they are. 25 as a starting point is
// "bar", 0 as a target "off".
#include <QString>
#include <QStringList>

struct MatToLogResult {
    QStringList lines;
    QString error;   // why the file could not be converted; empty on success
    bool ok() const { return error.isEmpty(); }
};

MatToLogResult convertMatToLog(const QStringList& matLines);

// The board line of the starting position for these players, match length and scores.
QString startBoardLine(const QString& left, const QString& right, int matchLength, int score1, int score2);

// Reads the match file and writes its log as "<logFolder>/<the file's name>.log".
// Returns the failure's number and description, empty on success.
QString writeLogOfMatchFile(const QString& matPath, const QString& logFolder);
