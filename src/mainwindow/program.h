#pragma once
// The whole running program: the main window with every subsystem wired into it. The
// executable builds one over the platform's stores; tests build one over memory stores.
#include "lobby/invitations.h"
#include "lobby/known_players.h"
#include "lobby/player_panel.h"
#include "lobby/server_lobby.h"
#include "lobby/talk.h"
#include "records/match_records.h"
#include "mainwindow/dialog_wiring.h"
#include "mainwindow/board_screens.h"
#include "mainwindow/game_services.h"
#include "mainwindow/game_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/offline_state.h"
#include "mainwindow/program_life.h"
#include "mainwindow/program_steps.h"
#include "mainwindow/player_wiring.h"
#include "mainwindow/record_files.h"
#include "mainwindow/record_windows.h"
#include "records/jellyfish_match_file.h"
#include "platform/file_chooser.h"
#include "platform/font_chooser.h"
#include "platform/shell_executor.h"
#include "mainwindow/server_pane.h"
#include "mainwindow/session_wiring.h"
#include "session/server_connection.h"
#include "mainwindow/update_dialogs.h"
#include <memory>

struct ProgramParts {
    SettingsStore& store;
    SecretStore& secrets;
    Reporter& reporter;
    // What opens files and pages on the desktop, and where the user picks files, fonts
    // and colours: the platform's in the program, doubles that answer in tests.
    ShellExecutor& shell;
    FileChooser& chooser;
    FontChooser& fontChooser;
    QString programFolder;
    std::function<QString()> documentsFolder;
    ScreenTwips screen;
    int twipsPerPixel = 15;
    int screenWidthPixels = 1024;
    GnubgProcess::Options engine;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    // The game's dice and pauses and the sounds of the board and talk; the platform's
    // when not set (tests give seeded and recording ones).
    DiceSource* dice = nullptr;
    Pauses* pauses = nullptr;
    SoundPlayer* sound = nullptr;
    // The engine's pick of a phrase or a luck sound, uniform in [0, 1); the platform's
    // random source when not set.
    std::function<double()> enginePick = {};
    // The maker's site and the updater's start: the update check and the exit dialog.
    // Left out, neither exists and nothing goes out.
    WebAccess* web = nullptr;
    ProgramStarter* starter = nullptr;
    QString binaryFolder = {};  // the folder of the executables, which holds "update"
    QString updatesFolder = webAddress(WebPage::Updates);
};

class Program {
public:
    explicit Program(ProgramParts parts);
    ~Program();

    // The load, from the program folder to the offline state. False when it failed.
    bool load() { return life_.load(); }
    // What the first paint does not need: the panes' scroll bars and the player grid of
    // the main window. Run once the window shows (and at the latest when the player
    // list first shows); later calls do nothing.
    void finishStartup();

    // What the rooms share: the settings and their styles, the match's lines, the
    // session's flags; and the folders of the run.
    ProgramState& state() { return state_; }
    const DataPaths& paths() const { return paths_; }
    MainWindow& window() { return window_; }
    UpdateDialogs& updates() { return updates_; }
    BoardScreens& board() { return board_; }
    GameServices& gameServices() { return gameServices_; }
    Match& match() { return match_; }
    Invitations& invitations() { return invitations_; }
    PlayerPanel& players() { return players_; }
    Lobby& lobby() { return lobby_; }
    PlayerWiring& playerWiring() { return playerWiring_; }
    Talk& talk() { return talk_; }
    // The one road to the server, which every room sends through.
    ServerConnection& connection() { return connection_; }
    SessionWiring& sessionWiring() { return session_; }
    // The offline reset: the window, the lobby's panes and lists and the flags offline.
    OfflineState& offlineState() { return offline_; }
    MatchRecords& records() { return records_; }
    RecordWindows& recordWindows() { return recordWindows_; }
    RecordFiles& recordFiles() { return recordFiles_; }
    DialogWiring& dialogs() { return dialogs_; }

    // Game menu "Play offline against the computer" and the New Game button: the engine
    // is prepared and the invitation window asks for the match length.
    void playOffline();

private:
    // The parts of the rooms that take the most, from the members made before them.
    PlayerPanelParts playerPanelParts();
    TalkParts talkParts();
    TalkPaneParts talkPaneParts();
    // The ready button shows ready, as the flags do.
    void markReady();
    // The player list's views and counters follow the player panel.
    void wirePlayerList();
    // The canned lines' menus go into the menu bar.
    void placeCannedMenus();

    ProgramParts parts_;
    // First the state, whose settings read may report a bad value, then the folders,
    // whose documents folder may report that there is none: the order of their messages.
    ProgramState state_;
    DataPaths paths_;
    ServerConnection connection_;   // before every room that sends; opened by the session
    KnownPlayers knownPlayers_;
    // Where the server's lines and every room's errors show; the window places it.
    ServerPane serverPane_;
    // What the game plays with: dice, sounds, pauses and the engine, before the game.
    GameServices gameServices_;
    Match match_;   // the game's door, owning its state: made before every room that reads it
    BoardScreens board_;
    MainWindow window_;
    UpdateDialogs updates_;
    GameWiring game_;
    RecordWindows recordWindows_;
    JellyfishMatchFile matchFile_;   // every saved log gets its Jellyfish match file here
    MatchRecords records_;
    Invitations invitations_;
    PlayerPanel players_;
    DialogWiring dialogs_;
    Talk talk_;
    PlayerWiring playerWiring_;
    ServerLobby lobby_;   // the lobby's door, over its pieces above
    LobbyResetSteps lobbyReset_;
    OfflineState offline_;   // before the session, which resets to it when the connection ends
    SessionWiring session_;
    RecordFiles recordFiles_;   // the replay reads its lines through the session's input
    ProgramSteps steps_;
    ProgramLife life_;   // last: its load and exit call every room
    bool startupFinished_ = false;
};
