#pragma once
// The offline reset: the window, the rooms' panes and lists and the shared flags return
// to the offline state, and match lines no file holds yet are rescued to "oops.log".
#include "session/offline_reset.h"
#include <QDateTime>
#include <functional>

struct DataPaths;
class Match;
class MainWindow;
struct ProgramState;
class Reporter;
class ResetSteps;
class ServerPane;

struct OfflineStateParts {
    MainWindow& window;
    ResetSteps& rooms;
    ProgramState& state;
    Match& game;
    ServerPane& serverPane;
    const DataPaths& paths;
    Reporter& reporter;
    std::function<QDateTime()> clock;
};

class OfflineState : public OfflineReset {
public:
    explicit OfflineState(OfflineStateParts parts) : parts_(std::move(parts)) {}

    // The whole reset, in its order; the rescue comes last. A rescue that cannot be
    // written is reported and the lines stay for the next try; the window is offline
    // all the same.
    void enter() override;
    // The rescue alone: with every match to be saved, the lines go to "oops.log" and
    // the log is emptied, so a second call keeps nothing twice; a failed write is
    // reported and the lines stay.
    void keepUnsavedLines() override;

private:
    OfflineStateParts parts_;
};
