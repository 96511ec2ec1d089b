#pragma once
// A match log turned into the text of a Jellyfish match file (.mat).
//
// The log calls the local player "You"; the opponent is named by the line that starts
// the match. In the match file the opponent's actions stand in the left column (a field
// of exactly 33 characters) and the local player's in the right column. The text is
// built line by line from the log's roll, move, double, take, drop, win and score lines;
// every other line adds nothing. A log without a line that starts a match, a number
// that is none, or a double past the largest cube (2^30) is refused with the reason (and
// the line, counted from 1, where it lies).
//
// A log that begins with a match the server resumed ("Your running match was loaded.",
// then the match length and each player's points) starts from that score: the game that
// was under way began before the log, so of it only its result is written, as a game of
// its own at the loaded score; the games after it are written whole.
#include <QString>
#include <QStringList>
#include <functional>

struct LogToMatResult {
    QString text;     // the match file's text, without the closing line end
    QString error;    // why the log could not be converted; empty on success
    bool ok() const { return error.isEmpty(); }
};

// percent: called after every line with 0..100.
LogToMatResult convertLogToMat(const QStringList& logLines, const std::function<void(int percent)>& progress = {});

// The width of the opponent's column.
constexpr int kMatLeftField = 33;
