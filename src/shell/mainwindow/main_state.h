#pragma once
// The state the subsystems share, owned by the main window: each subsystem is handed
// references to the parts it uses, never the window.
#include "game/game_state.h"
#include "game/match_lines.h"
#include "shell/settings.h"
#include "shell/text_styles.h"
#include <QDir>
#include <QString>

// Flags of the connection and of start and exit.
struct ShellFlags {
    bool isOnline = false;
    bool isExitClicked = false;   // a click on the connect button is being handled
    bool initOutput = false;
    bool endList = false;
    bool isAway = false;
};

struct DataPaths {
    QString programFolder;    // board styles, sounds, flags, shipped list files
    QString documentsFolder;  // the user's documents folder
    QString dataFolder;       // documentsFolder/brenvoke: list files, "log", "jf_mat"
    QString logFolder() const { return QDir(dataFolder).filePath(QStringLiteral("log")); }
};

struct MainState {
    Settings settings;
    TextStyles textStyles;
    GameState game;
    MatchLines matchLines;
    ShellFlags flags;
    DataPaths paths;
    QString versionText;
};
