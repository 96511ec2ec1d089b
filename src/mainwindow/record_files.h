#pragma once
// The saved records' commands in the running program: the log conversion, position and
// replay commands of the Game menu, the replay of a saved log with its per-game list.
// The replay feeds its lines to the session's line input, so they are read like the
// server's; it is made after the session.
// What the window shows of them (the replay buttons, the list over the shout pane, the
// offline state before a replay) is announced.
#include "records/log_replay.h"
#include "records/record_commands.h"
#include <QDateTime>
#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class BoardLabels;
class FileChooser;
class LineInput;
class Match;
class MatchFileConverter;
class ReplayPace;
class Reporter;
struct DataPaths;
struct ProgramState;

struct RecordFilesParts {
    ProgramState& state;
    const DataPaths& paths;
    Match& game;
    // The replayed lines are read as the server's, through the session's line input,
    // and the waits their drawing asks for are owed to the replay's timer.
    LineInput& lines;
    ReplayPace& pace;
    BoardLabels& board;          // the board's side of the window: the player list hides
    MatchFileConverter& converter;
    Reporter& reporter;
    FileChooser& chooser;
    QWidget& gamesPlace;         // the games list stands here, over the shout pane
    std::function<QDateTime()> clock;   // dates the lines of a match left for a record
};

class RecordFiles : public QObject {
    Q_OBJECT
public:
    explicit RecordFiles(RecordFilesParts parts);
    ~RecordFiles() override;

    LogReplay& replay() { return *replay_; }
    RecordCommands& commands() { return commands_; }
    // The games of a replayed log, hidden until a replay has games to show; the window
    // puts it where the shout pane is.
    QListWidget& gamesList() const { return *games_; }

signals:
    // A replay starts: the offline state, no engine game, the board shown.
    void replayPrepared();
    // Step, Auto and Back can be used.
    void replayButtonsEnabled(bool enabled);
    // The games list holds a replayed log's games and is to be shown.
    void gamesListShown();

private:
    void showGames(const QStringList& games);

    RecordFilesParts parts_;
    QPointer<QListWidget> games_;   // deleted here unless its window went first
    std::unique_ptr<LogReplay> replay_;
    RecordCommands commands_;
};
