#pragma once
// Names of the log folder's files that hold a server-sent name (an opponent). Such a
// name is used only when it has the server's own form, so no name can reach outside
// the log folder or name a file it should not.
#include <QString>
#include <QStringView>

// Letters A-Z and a-z, digits, "_" and "-"; at least one character.
bool isPlainLogName(QStringView name);

// logFolder/fileName when fileName names a file directly inside logFolder; an empty
// text otherwise.
QString pathInLogFolder(const QString& logFolder, const QString& fileName);
