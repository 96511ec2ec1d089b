#pragma once
// The whole running program: the main window with every subsystem wired into it. The
// executable builds one over the platform's stores; tests build one over memory stores.
#include "shell/mainwindow/dialog_services.h"
#include "shell/mainwindow/display_board.h"
#include "shell/mainwindow/game_wiring.h"
#include "shell/mainwindow/lobby_services.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/records_services.h"
#include "shell/mainwindow/session_services.h"
#include "shell/mainwindow/session_wiring.h"
#include <memory>

struct ProgramParts {
    SettingsStore& store;
    SecretStore& secrets;
    Reporter& reporter;
    QString programFolder;
    std::function<QString()> documentsFolder;
    ScreenTwips screen;
    int twipsPerPixel = 15;
    int screenWidthPixels = 1024;
    GnubgEngine::Options engine;
};

class Program : private SessionServices {
public:
    explicit Program(ProgramParts parts);
    ~Program() override;

    // The window's load step, then the session over the data folder it set up. False
    // when the load failed.
    bool load();

    MainWindow& window() { return *window_; }
    DisplayBoard& board() { return board_; }
    GameWiring& game() { return *game_; }
    // The session once the window has loaded, else null.
    SessionWiring* session() { return session_.get(); }

private:
    // SessionServices: the session's, once it exists.
    void closeConnection() override;
    void closeLoginWindow() override;
    bool writeWatchedGames() override;

    ProgramParts parts_;
    NullLobbyServices lobby_;
    NullRecordsServices records_;
    NullDialogServices dialogs_;
    DisplayBoard board_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<GameWiring> game_;
    std::unique_ptr<SessionWiring> session_;
};
