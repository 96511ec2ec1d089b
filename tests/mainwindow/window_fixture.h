#pragma once
// A main window over in-memory stores and recording stand-ins, in a temporary home.
#include "support/memory_secret_store.h"
#include "support/memory_settings_store.h"
#include "support/recording_reporter.h"
#include "mainwindow/window_board.h"
#include "mainwindow/main_window.h"
#include "mainwindow/offline_state.h"
#include "mainwindow/program_life.h"
#include "mainwindow/room_steps.h"
#include "mainwindow/server_pane.h"
#include "base/records.h"
#include "support/arranged_state.h"
#include "support/quiet_match.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

struct CountingRecords : Records {
    void saveAuto() override {}
    void saveDropped() override { ++droppedSaves; }
    void loadDropped(const QString&) override {}
    int droppedSaves = 0;
};

// The other rooms' steps of the load, the offline reset and the exit, heard by name in
// their order; a match saved as dropped is counted by the records.
struct HeardSteps : ResetSteps, LifeSteps {
    explicit HeardSteps(CountingRecords& records) : records(records) {}
    void clearTalkPanes() override { heard << "talkPanes"; }
    void clearKibitzPane() override { heard << "kibitzPane"; }
    void clearPlayerLists() override { heard << "playerLists"; }
    void resetAutoInviteList() override { heard << "autoInviteList"; }
    void convertFriendsFile() override { heard << "friendsFile"; }
    void loadGagList() override { heard << "gagList"; }
    void resetLobbyLists() override { heard << "lobbyLists"; }
    void closeConnection() override { heard << "exitChosen"; }
    void endWaits() override { heard << "programEnding"; }
    void writeWatchedGames() override { heard << "watchedGames"; }
    void saveDropped() override
    {
        heard << "runningMatchLeft";
        records.saveDropped();
    }
    void saveUnsavedFiles() override { heard << "unsavedFiles"; }
    void closeLoginWindow() override { heard << "loginWindow"; }
    void closeReplay() override { heard << "replay"; }
    void showExitDialog() override { heard << "exitDialog"; }
    void closeDialogs() override { heard << "dialogs"; }
    void closeLobbyWindows() override { heard << "lobbyWindows"; }
    CountingRecords& records;
    QStringList heard;
};

// The program's life over one window: its offline reset, its load and its exit.
struct WindowLife {
    WindowLife(MainWindow& window, WindowBoard& board, HeardSteps& steps, ProgramState& state, Match& game,
               ServerPane& pane, const DataPaths& paths, SettingsStore& store, SecretStore& secrets,
               Reporter& reporter, std::function<QDateTime()> clock)
        : offline(OfflineStateParts{window, steps, state, game, pane, paths, reporter, std::move(clock)})
        , life(ProgramLifeParts{window, board, offline, steps, state, game, pane, paths, store, secrets, reporter, 15})
    {
    }
    OfflineState offline;
    ProgramLife life;
};

// A board display that draws nothing; its style load reports what the test makes missing.
struct BoardWithMissingFile : WindowBoard {
    QString setNewBoardStyle(const QString&) override { return missing; }
    QString readGeometry() override { return {}; }
    void initAnimDelay() override {}
    QWidget& boardWidget() override { return screen; }
    void showFullScreenOn(QWidget&, const QSize&) override {}
    bool showFullScreenOff(QWidget&) override { return false; }
    void hideFullScreenWindow() override {}
    void showFullScreenWindow() override {}
    QSize boardSize() const override { return {}; }
    void showEmptyBoard() override {}
    void showFullScreenStatus(const QString&) override {}
    QStringList backgroundChoices() const override { return {}; }
    void chooseBackground(const QString&) override {}
    QString missing;
    QWidget screen;
};

struct WindowFixture : ::testing::Test {
    QTemporaryDir root;
    QString documents = root.filePath("Documents");
    QString program = root.filePath("program");
    MemorySettingsStore store;
    MemorySecretStore secrets;
    RecordingReporter reporter;
    CountingRecords records;
    BoardWithMissingFile board;
    QuietMatchParts quiet;
    Match game{quiet.services()};
    // What the program works out before its window: the settings read from the store,
    // and the folders. Made again with each window, as each start of the program does.
    std::unique_ptr<ProgramState> shared;
    DataPaths paths;
    std::unique_ptr<ServerPane> pane;   // made with each window, over its state's style
    HeardSteps steps{records};
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowLife> life;   // over the window made last
    QDateTime now{QDate(2026, 12, 15), QTime(21, 0)};

    void SetUp() override
    {
        QDir().mkpath(documents);
        QDir().mkpath(program);
    }
    ProgramState& state() { return *shared; }
    // The state and folders of a start over the store, a window made before them gone.
    ProgramState& prepared(const QString& programFolder = {}, SettingsStore* over = nullptr,
                           ScreenTwips screen = ScreenTwips{1280 * 15, 1024 * 15})
    {
        life.reset();
        window.reset();
        pane.reset();
        shared = std::make_unique<ProgramState>(over ? *over : store, screen, reporter);
        pane = std::make_unique<ServerPane>(shared->textStyles[TextStyleId::Server]);
        paths = workOutDataPaths(programFolder.isEmpty() ? program : programFolder, [this] { return documents; });
        return *shared;
    }
    MainWindowParts partsOver(WindowBoard& shown) { return MainWindowParts{shown, game, *shared, *pane, 15, [this] { return now; }}; }
    MainWindow& make()
    {
        return made(board);
    }
    // A window over another board; no session, so the window writes the watched games
    // itself, and no exit dialog.
    MainWindow& made(WindowBoard& shown, const QString& programFolder = {})
    {
        prepared(programFolder);
        return madeOverPrepared(shown);
    }
    // A window over the state and folders prepared last.
    MainWindow& madeOverPrepared(WindowBoard& shown)
    {
        window = std::make_unique<MainWindow>(partsOver(shown));
        livedIn(*window, shown, store);
        return *window;
    }
    // The program's life over a window, the store the one its settings are written to.
    WindowLife& livedIn(MainWindow& w, WindowBoard& shown, SettingsStore& from)
    {
        life = std::make_unique<WindowLife>(w, shown, steps, *shared, game, *pane, paths, from, secrets, reporter,
                                            [this] { return now; });
        return *life;
    }
    // The load and the offline reset of the window made last.
    bool load() { return life->life.load(); }
    void neutralize() { life->offline.enter(); }
    MainWindow& loaded()
    {
        MainWindow& w = make();
        EXPECT_TRUE(load());
        return w;
    }
    QString stored(const char* key) const { return store.get("brenvoke", "Preferences", key, "<missing>"); }
    QString dataFile(const QString& name) const { return documents + "/brenvoke/" + name; }
};
