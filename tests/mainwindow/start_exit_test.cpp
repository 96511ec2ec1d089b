/*
 * Checks the main window's start and exit against the fixture's stores and recorders. A first
 * start makes the data folders and its exit writes every setting as text, and a second start reads
 * those values back. Both exit roads, closing the window and the Game menu's Exit, save a running
 * match as dropped and run the other rooms' exit steps in a fixed order. A load failure keeps the
 * window hidden with one report, absent engine files each warn after it shows, and one bad stored
 * setting is reported while the others still load. Each test gets its window from loaded() or
 * make(), and the loops call loaded() again each round after resetting the fixture's counters.
 */
#include "window_fixture.h"
#include "mainwindow/startup.h"
#include "mainwindow/server_pane.h"
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace {

}

using StartAndExit = WindowFixture;

TEST_F(StartAndExit, AFirstStartAndExitWritesEveryKeyAsText)
{
    MainWindow& w = loaded();
    w.show();
    // By the time the window shows, the load has already made the log and jf_mat folders below the
    // data folder, before any exit has run.
    EXPECT_TRUE(QFileInfo(dataFile("log")).isDir());
    EXPECT_TRUE(QFileInfo(dataFile("jf_mat")).isDir());

    w.close();

    // The reader's keys and the writer's copies all exist, each as text.
    const char* keys[] = {
        "chatwidth", "chatheight", "chatXloc", "chatYloc", "width", "height", "prfTalkingWavs",
        "prfAnimateCheckersB", "isAnimInit", "prfGagged", "prfAnimateCheckersW", "speed", "prfConnectAuto",
        "delay", "prfDisconnect", "prfFriendView", "prfGnuPlyHint", "prfGnuPlyEval", "Host", "Port",
        "prfChatFont", "prfDisableSounds", "prfSDouble", "prfSDropped", "prfSFriends", "prfSHit", "prfSKibitz",
        "prfSMove", "prfSShout", "prfSWelcome", "prfToggleReady", "prfSWon", "prfSLost", "prfSRoll",
        "prfSDance", "prfSaveAll", "prfLastMatchLength", "prfInitSettings", "prfNack", "prfDisableCube",
        "prfChance", "prfFirstTimer", "prfAskRepbot", "prfScrollVal", "prfFullScreen", "prfFontShouts1",
        "prfFontShouts2", "prfFontShouts3", "prfFontShouts4", "prfFontShouts5", "prfFontShouts6",
        "prfFontShoutsBackcolor", "prfKibitzYouFont", "prfKibitzOpponentFont", "prfKibitzWatcherFont",
        "prfServerFont", "prfFontNameNames", "prfFontNameScore", "prfFontNamePips", "prfFontNameMatch",
        "prfFontColorNames", "prfFontColorScore", "prfFontColorPips", "prfFontColorMatch", "prfFontSizeNames",
        "prfFontSizeScore", "prfFontSizePips", "prfFontSizeMatch", "prfhtmlCounter", "prfRatingGnu",
        "prfRatingYou", "prfRotateBAckground", "prfDelay", "prfHost", "prfPort", "prfKibitzBackColor",
    };
    // stored() gives "<missing>" for a key the store lacks, so each key listed must have been
    // written by this first exit, with no earlier settings to copy.
    for (const char* key : keys)
        EXPECT_NE(stored(key), "<missing>") << key;
    // Booleans are stored as the word True, and Port and Host hold the values of a start with
    // nothing stored.
    EXPECT_EQ(stored("prfSaveAll"), "True");
    EXPECT_EQ(stored("Port"), "4321");
    EXPECT_EQ(stored("Host"), "fibs.com");
    // The width must be stored as plain digits, with no sign, unit or decimal point.
    EXPECT_TRUE(QRegularExpression("^[0-9]+$").match(stored("width")).hasMatch()) << stored("width").toStdString();
    // A first start and exit without any faults report nothing at all.
    EXPECT_TRUE(reporter.texts().isEmpty()) << reporter.texts().join("|").toStdString();
}

TEST_F(StartAndExit, TheSecondStartReadsWhatTheFirstExitWrote)
{
    {
        MainWindow& w = loaded();
        state().settings.prfRatingYou = 1612;
        // The stored font text is set here, not the style; the second load must turn it into the
        // Server style's name and boldness.
        state().settings.prfServerFont = "255~DejaVu Sans Mono~12~False~False~0~False~False~700";
        w.close();
    }
    // w is not used after the braces, once this second load has begun.
    loaded();
    // The rating survives only if the close wrote it and the new load read it back.
    EXPECT_EQ(state().settings.prfRatingYou, 1612);
    EXPECT_EQ(state().textStyles[TextStyleId::Server].name, "DejaVu Sans Mono");
    EXPECT_TRUE(state().textStyles[TextStyleId::Server].bold);
}

TEST_F(StartAndExit, TheGameMenuHoldsExit)
{
    MainWindow& w = loaded();
    QMenu* game = w.menuBar()->findChild<QMenu*>("mnuGame");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->title(), "&Game");
    ASSERT_NE(w.command(Control::Exit), nullptr);
    EXPECT_TRUE(game->actions().contains(w.command(Control::Exit)));
    EXPECT_TRUE(w.command(Control::Exit)->isEnabled());
}

TEST_F(StartAndExit, EveryExitRoadSavesARunningMatchAsDropped)
{
    // The counter is reset each round, so each road on its own must save the match exactly once.
    for (bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "Exit in the Game menu" : "window closed");
        records.droppedSaves = 0;
        MainWindow& w = loaded();
        w.show();
        // The exit saves a dropped match only when a game is playing; the flag is set directly,
        // with no server.
        arrangedState(w.game()).isPlaying = true;
        if (fromMenu)
            w.command(Control::Exit)->trigger();
        else
            w.close();
        EXPECT_EQ(records.droppedSaves, 1);
    }
}

TEST_F(StartAndExit, ALoadFailureIsShownAndTheWindowStaysHidden)
{
    // The board check fails with this text, which the report carries after the fixed " Oops" lead.
    board.missing = "board.jpg of the style \"antique\" is missing";
    MainWindow& w = make();
    // showMainWindow runs the load callback and returns false when it fails, so the window is
    // never shown.
    EXPECT_FALSE(showMainWindow(w, reporter, [this] { return load(); }));
    EXPECT_FALSE(w.isVisible());
    // Exactly one message: the failure ends the start before any later warning.
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_EQ(reporter.texts()[0], " Oops: Could not find some required files\r\nboard.jpg of the style \"antique\" is missing");
}

TEST_F(StartAndExit, MissingEngineFilesGiveAWarningEachAfterTheWindowShows)
{
    MainWindow& w = make();
    // Both paths point into a folder that does not exist, so each engine file counts as wrong.
    const EngineFiles absent{root.filePath("no/gnubg"), root.filePath("no/gnubg.wd")};
    EXPECT_TRUE(showMainWindow(w, reporter, [this] { return load(); }, absent));
    EXPECT_TRUE(w.isVisible());
    // The window shows despite them, and the weights file is reported before the engine.
    EXPECT_EQ(reporter.texts(), (QStringList{"The file <gnubg.wd> is the wrong version",
                                           "The file <gnubg> is the wrong version"}));
}

TEST_F(StartAndExit, ABadSettingIsReportedOnceAndTheStartGoesOn)
{
    // One bad value beside a good one: the bad one is reported and falls back, while the rating is
    // still read.
    store.save("brenvoke", "Preferences", "prfGnuPlyHint", "two");
    store.save("brenvoke", "Preferences", "prfRatingYou", "1601");
    loaded();
    ASSERT_EQ(reporter.texts().size(), 1);
    // Only the report's lead is checked; the failing key follows it.
    EXPECT_TRUE(reporter.texts()[0].startsWith("Error in GetRegsettings "));
    EXPECT_EQ(state().settings.prfRatingYou, 1601);
}

TEST_F(StartAndExit, TheExitStepsOfTheOtherRoomsComeInTheirOrderWhenTheirConditionHolds)
{
    // Each case names its road, sets the state before the exit and lists the steps expected, in
    // order, by their short names. From the menu no login step runs, since the connection is
    // closed first.
    const struct {
        const char* road;
        bool fromMenu;
        bool online;
        bool playing;
        bool watched;
        QStringList steps;
    } cases[] = {
        {"online, playing and watching: the window closed", false, true, true, true,
         {"watched", "match", "login", "replay", "exit dialog", "dialogs"}},
        {"Exit of the Game menu closes the connection first; the window is offline then", true, true, true, true,
         {"exit", "watched", "match", "replay", "exit dialog", "dialogs"}},
        {"offline, nothing played or watched", false, false, false, false, {"replay", "exit dialog", "dialogs"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        MainWindow& w = loaded();
        // The exit's steps of the other rooms, by the names this table gives them.
        const std::pair<const char*, const char*> exitSteps[] = {
            {"exitChosen", "exit"}, {"watchedGames", "watched"}, {"runningMatchLeft", "match"},
            {"loginWindow", "login"}, {"replay", "replay"}, {"exitDialog", "exit dialog"}, {"dialogs", "dialogs"}};
        // Cleared after the load, so only the steps of this exit are compared, not any the load
        // recorded.
        steps.heard.clear();
        w.show();
        // The session is marked online directly; no server is reached.
        state().session.isOnline = c.online;
        arrangedState(w.game()).isPlaying = c.playing;
        if (c.watched)
            state().matchLines.watchLog = QStringList{"board:bob:carol:5"};
        if (c.fromMenu)
            w.command(Control::Exit)->trigger();
        else
            w.close();
        // Received step names are mapped to the table's short names, and names not in exitSteps
        // are dropped. For example, heard {"watchedGames", "other", "replay"} becomes {"watched",
        // "replay"}.
        QStringList heard;
        for (const QString& step : steps.heard)
            for (const auto& [name, shown] : exitSteps)
                if (step == QLatin1String(name))
                    heard << QString::fromLatin1(shown);
        EXPECT_EQ(heard, c.steps);
        // A received step is the receiver's: the window wrote no watched log itself.
        EXPECT_FALSE(QFileInfo::exists(dataFile("log/watched1.log")));
    }
}
