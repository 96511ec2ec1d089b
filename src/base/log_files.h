#pragma once
// Text files of the log folder: one line per entry, each ended by CR LF, in Latin-1.
#include <QDateTime>
#include <QString>
#include <QStringList>

struct LogWrite {
    QString path;   // the file written, empty when nothing was written
    QString error;  // why writing failed, empty on success
};

// Writes the lines of watched matches to "watched<N>.log" in the log folder, N the first
// of 1, 2, 3, ... not taken yet. No lines, no file.
LogWrite writeWatchedLog(const QString& logFolder, const QStringList& lines);

// What the player is told once lines no save took are in "oops.log".
inline const QString oopsLogHoldsLines = QStringLiteral("oops.log file contains lost game data");

// Appends the lines of a match that was never saved to "oops.log" in the log folder,
// after a separator line that dates the rescue, so earlier rescues are kept.
LogWrite rescueToOopsLog(const QString& logFolder, const QStringList& lines, const QDateTime& when);
