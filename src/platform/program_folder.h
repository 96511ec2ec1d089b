#pragma once
#include <QString>

// The program folder: board styles, sounds, flags, the location table and the list
// files that the first run copies. Taken from the environment variable
// BRENVOKE_PROGRAM_DIR when set; else the build tree's data folder when the program runs
// from the build tree; else the installed data folder. No trailing separator.
QString programFolder();

// The rule above with its inputs given, so that every branch can be tested; the sound
// player finds its module folder by the same rule.
QString programFolderFor(const QString& fromEnvironment, const QString& applicationDir,
                         const QString& buildDataDir, const QString& installDataDir);
