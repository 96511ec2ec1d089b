#pragma once
// The server session in the running program: the connection and its dialogs, the line
// dispatcher handing lines to the game, the lobby and the output filter, the one-line
// commands of the tool bar and the menus, and the window's face for the session.
#include "session/commands.h"
#include "session/event_delay.h"
#include "session/login_dialog.h"
#include "session/server_session.h"
#include "mainwindow/saving_output_filter.h"
#include "mainwindow/platform_ports.h"
#include "mainwindow/window_session_ui.h"
#include <memory>

class BoardScreens;
class Lobby;
class MainWindow;
class Match;
class OfflineState;
class RecordWindows;
class Records;
class SecretStore;
class ServerConnection;
class SettingsStore;
struct DataPaths;
struct ProgramState;

struct SessionWiringParts {
    MainWindow& window;
    Match& game;
    ProgramState& state;
    const DataPaths& paths;
    BoardScreens& board;
    ServerConnection& connection;
    Lobby& lobby;
    Records& records;
    RecordWindows& recordWindows;   // the away dialog and the progress window
    OfflineState& offline;          // where a lost connection leaves the program
    SettingsStore& store;
    SecretStore& secrets;
    Reporter& reporter;
};

class SessionWiring {
public:
    explicit SessionWiring(SessionWiringParts parts);
    ~SessionWiring();
    SessionWiring(const SessionWiring&) = delete;
    SessionWiring& operator=(const SessionWiring&) = delete;

    ServerSession& session() { return *session_; }
    Commands& commands() { return commands_; }
    WindowSessionUi& ui() { return ui_; }
    // The session's exit steps: the connection closes without a word to the server; the
    // login window, which stores the login keys, closes; the watched games not yet in a
    // file are written.
    void closeConnection() { session_->unloadLoginDialog(); }
    void closeLoginWindow() { session_->unloadLoginDialog(); }
    void writeWatchedGames() { session_->writeWatchedGames(); }

private:
    void connectControls();
    // The session's last stage of the text lines, made over its login boxes: the output
    // filter, then the log of an online match it saw end.
    std::unique_ptr<TextLineFilter> makeFilter(LoginBoxes& login);
    void showNotifyChecked(bool checked);

    SessionWiringParts parts_;
    WindowSessionUi ui_;
    WaitingWavPlayer wav_;
    PlatformMusic music_;
    PlatformSound sound_;
    ProcessingDelay delay_;
    Commands commands_;   // before the session, whose filter runs them
    std::unique_ptr<ServerSession> session_;
};
