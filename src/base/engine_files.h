#pragma once
// The engine this build plays against: the GNU Backgammon program and its neural-net
// weights, where the Debian package "gnubg" installs them.
#include <QString>
#include <QStringList>

struct EngineFiles {
    QString program = QStringLiteral("/usr/games/gnubg");
    QString weights = QStringLiteral("/usr/share/gnubg/gnubg.wd");
};

// One warning per file that is missing, empty or unreadable (the program also when it
// cannot be run), in the form "The file <gnubg.wd> is the wrong version".
QStringList engineFileWarnings(const EngineFiles& files = EngineFiles());
