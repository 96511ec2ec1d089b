#pragma once
// The match records' windows and commands in the running program: the Jellyfish
// conversion of every saved log with its progress window, the log conversion, position
// and replay commands of the Game menu, the replay buttons with the per-game list, and
// the away dialog.
#include "dialogs/away_dialog.h"
#include "dialogs/progress_window.h"
#include "records/jellyfish_match_file.h"
#include "records/log_replay.h"
#include "records/record_commands.h"
#include <QPointer>
#include <memory>

class FileChooser;
class GameWiring;
class MainWindow;
class QListWidget;
class Reporter;
struct DataPaths;
struct ProgramState;

class RecordsWiring {
public:
    RecordsWiring(MainWindow& window, ProgramState& state, const DataPaths& paths, GameWiring& game,
                  Reporter& reporter, FileChooser& chooser);
    ~RecordsWiring();

    // Every saved log goes here to get its Jellyfish match file.
    MatchFileConverter& converter() { return matchFile_; }
    LogReplay& replay() { return *replay_; }
    RecordCommands& commands() { return commands_; }
    // The progress window is on screen; asking never creates it.
    bool progressWindowVisible() const { return progress_ && progress_->isVisible(); }
    ProgressWindow* progressWindow() const { return progress_; }
    // "Toggle Away" while online and not away.
    void openAwayDialog(AwayServer server);
    AwayDialog* awayDialog() const { return away_; }
    // Closes the away dialog and the progress window (the program's end).
    void closeWindows();

private:
    void showGames(const QStringList& games);
    void enableReplayButtons(bool enabled);
    void prepareReplay();

    MainWindow& window_;
    ProgramState& state_;
    GameWiring& game_;
    QPointer<ProgressWindow> progress_;
    QPointer<AwayDialog> away_;
    QListWidget* games_ = nullptr;
    JellyfishMatchFile matchFile_;
    std::unique_ptr<LogReplay> replay_;
    RecordCommands commands_;
};
