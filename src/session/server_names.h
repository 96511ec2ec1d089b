#pragma once
// Names the server sends are used in file names (a player's login sound, a sound named
// in a talk line). Only names of the server's own form are used that way, so a name
// can never reach outside its folder or name a file it should not.
#include <QString>
#include <QStringView>

// Letters A-Z and a-z, digits, "_" and "-"; at least one character.
bool isServerName(QStringView name);

// folder/name followed by suffix, when name is a server name and the path stays
// inside folder; an empty text otherwise.
QString serverNamedFile(const QString& folder, QStringView name, QStringView suffix);

// A sound named in a talk line: a server name followed by ".wav". The path in folder,
// or an empty text.
QString serverNamedSound(const QString& folder, QStringView fileName);
