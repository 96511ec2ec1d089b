#pragma once
// Writing the program's own text files: the lists of the data folder and the files of
// the log folder hold single-byte characters with lines ended by CR LF, and a file is
// replaced only once its new text is written whole.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QSaveFile;

// One entry per line, each ended by CR LF, in Latin-1.
QByteArray crlfLines(const QStringList& lines);

// Why a file could not be saved, naming it: "Cannot save <path>: <reason>".
QString cannotSave(const QString& path, const QString& reason);
// Why a file could not be read, naming it: "Cannot read <path>: <reason>".
QString cannotRead(const QString& path, const QString& reason);

// Replaces the file by these bytes only once they are all written; on any failure the
// old file stays as it was. Returns cannotSave's text, empty on success.
QString replaceFile(const QString& path, const QByteArray& bytes);

// Replaces the file by its old text followed by these lines (an old last line without
// its line end gets one first), so a failure half-way leaves the old text whole. A
// missing file starts empty. Returns cannotSave's text, empty on success.
QString appendLines(const QString& path, const QStringList& lines);

// Puts an open QSaveFile, written in full, in place of the old file; when any of it
// cannot reach the disk the old file stays and the new one is dropped. Returns
// cannotSave's text, empty on success. Every QSaveFile of the program ends here.
QString commitSaveFile(QSaveFile& file);
