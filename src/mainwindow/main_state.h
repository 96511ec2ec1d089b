#pragma once
// The state the subsystems share, owned by the main window: each subsystem is handed
// references to the parts it uses, never the window. The game's state is not here: the
// game's door owns it (game/match.h).
#include "game/match_lines.h"
#include "session/session_flags.h"
#include "base/settings.h"
#include "base/text_styles.h"
#include <QDir>
#include <QString>


struct DataPaths {
    QString programFolder;    // board styles, sounds, flags, shipped list files
    QString documentsFolder;  // the user's documents folder
    QString dataFolder;       // documentsFolder/brenvoke: list files, "log", "jf_mat"
    QString logFolder() const { return QDir(dataFolder).filePath(QStringLiteral("log")); }
};

struct MainState {
    Settings settings;
    TextStyles textStyles;
    MatchLines matchLines;
    SessionFlags session;
    bool endList = false;     // the player list takes the next who list afresh
    DataPaths paths;
    QString versionText;
};
