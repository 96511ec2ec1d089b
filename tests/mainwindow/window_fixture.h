#pragma once
// A main window over in-memory stores and recording stand-ins, in a temporary home.
#include "support/memory_secret_store.h"
#include "support/memory_settings_store.h"
#include "support/recording_reporter.h"
#include "mainwindow/window_board.h"
#include "mainwindow/main_window.h"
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
    void closeLogOutFile() override {}
    void closeReplayLog() override {}
    void resetReplayIndex() override {}
    int droppedSaves = 0;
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
    QSize boardSize() const override { return {}; }
    void showEmptyBoard() override {}
    void showActivityIcon(int) override {}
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
    std::unique_ptr<MainWindow> window;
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
        window.reset();
        pane.reset();
        shared = std::make_unique<ProgramState>(over ? *over : store, screen, reporter);
        pane = std::make_unique<ServerPane>(shared->textStyles[TextStyleId::Server]);
        paths = workOutDataPaths(programFolder.isEmpty() ? program : programFolder, [this] { return documents; });
        return *shared;
    }
    MainWindowParts partsOver(WindowBoard& shown, SettingsStore& from)
    {
        return MainWindowParts{from, secrets, reporter, shown, game, *shared, paths, *pane, 15, [this] { return now; }};
    }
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
        window = std::make_unique<MainWindow>(partsOver(shown, store));
        QObject::connect(window.get(), &MainWindow::runningMatchLeft, [this] { records.saveDropped(); });
        return *window;
    }
    MainWindow& loaded()
    {
        MainWindow& w = make();
        EXPECT_TRUE(w.load());
        return w;
    }
    QString stored(const char* key) const { return store.get("brenvoke", "Preferences", key, "<missing>"); }
    QString dataFile(const QString& name) const { return documents + "/brenvoke/" + name; }
};
