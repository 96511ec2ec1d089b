#pragma once
// Writing the program's own text files: the lists of the data folder and the files of
// the log folder hold single-byte characters with lines ended by CR LF, and a file is
// replaced only once its new text is written whole.
#include <QByteArray>
#include <QString>
#include <QStringList>

// One entry per line, each ended by CR LF, in Latin-1.
QByteArray crlfLines(const QStringList& lines);

// Replaces the file by these bytes only once they are all written; on any failure the
// old file stays as it was. Returns the failure's description, empty on success.
QString replaceFile(const QString& path, const QByteArray& bytes);
