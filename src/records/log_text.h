#pragma once
// The text files of the log and Jellyfish folders: single-byte characters, lines ended
// by CR LF when written; read tolerantly (a lone LF ends a line too, and the last line
// may have no end).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The lines of a text file; nothing when it cannot be read.
std::optional<QStringList> readTextLines(const QString& path, QString* error = nullptr);

// Replaces the file by these bytes only once they are all written; creates its folder
// when missing. Returns the failure's description, empty on success.
QString writeFileAtomically(const QString& path, const QByteArray& bytes);
