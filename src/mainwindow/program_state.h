#pragma once
// What the rooms share, owned by the program and worked out before any room is built:
// the settings with the text styles and version they give, the match's log lines, the
// session's flags, and the folders of the run. Each room is handed references to the
// parts it uses, never the window. The game's state is not here: the game's door owns
// it (game/match.h).
#include "game/match_lines.h"
#include "session/session_flags.h"
#include "base/settings.h"
#include "base/settings_io.h"
#include "base/text_styles.h"
#include <QDir>
#include <QString>
#include <functional>

class Reporter;
class SettingsStore;

struct DataPaths {
    QString programFolder;    // board styles, sounds, flags, shipped list files
    QString documentsFolder;  // the user's documents folder
    QString dataFolder;       // documentsFolder/brenvoke: list files, "log", "jf_mat"
    QString logFolder() const { return QDir(dataFolder).filePath(QStringLiteral("log")); }
};

// The folders of a run. The documents folder is asked once, and only when the program
// folder is there: a program without its folder ends at its load, telling only that and
// leaving the user's folders as they are. Without a documents folder the data folder
// goes to the home folder, never to a folder the user cannot write.
DataPaths workOutDataPaths(const QString& programFolder, const std::function<QString()>& documentsFolder);

struct ProgramState {
    // Reads every setting; a bad one is reported once and the start goes on.
    ProgramState(const SettingsStore& store, ScreenTwips screen, Reporter& reporter);

    Settings settings;
    TextStyles textStyles;
    MatchLines matchLines;
    SessionFlags session;
    QString versionText;
};
