/*
 * Tests that the window's offline reset, called through neutralize(), puts the window in its
 * offline state: the status and time labels, the greyed counters, the server pane, the session and
 * game flags and which commands are enabled. Commands turn on only once a handler is wired to
 * them, and server commands stay off. Unsaved match lines are appended to log/oops.log, each under
 * a timestamp header, and every rescue is reported. The lines are kept when saving is turned off
 * or the file can't be written. A last test, on the whole program, checks that entering the
 * offline state empties the kibitz, shout and server panes.
 */
#include "window_fixture.h"
#include "program_fixture.h"
#include <QCoreApplication>
#include "mainwindow/server_pane.h"
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>

using OfflineResetSteps = WindowFixture;

TEST_F(OfflineResetSteps, ShowsTheOfflineStateWithTheVersion)
{
    MainWindow& w = loaded();
    w.serverPane().showTerminal("a line from the server");
    // The session is marked online and a game as playing before the reset, so the later checks
    // show that neutralize clears both flags rather than finding them already false.
    state().session.isOnline = true;
    arrangedState(game).isPlaying = true;

    neutralize();

    EXPECT_EQ(w.findChild<QLabel*>("lblStatus")->text(), "brenvoke Backgammon ver." + state().versionText);
    EXPECT_TRUE(state().versionText.contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$")));
    EXPECT_EQ(w.findChild<QLabel*>("lblTime")->text(), "offline");
    // The counters' "0" is the lobby's (player_list_wiring_test.cpp). They look greyed,
    // but stay enabled: a screen reader reads a disabled counter as unavailable.
    const QLabel* all = w.findChild<QLabel*>("lblAll");
    EXPECT_TRUE(all->isEnabled());
    // A counter looks greyed because its active text colour equals the palette's disabled text
    // colour, while the widget itself stays enabled.
    EXPECT_EQ(all->palette().color(QPalette::WindowText), all->palette().color(QPalette::Disabled, QPalette::WindowText));
    w.enterOnlineMode();
    // Going online changes the colour back, which shows the grey comes from the offline mode and
    // not from the label's default palette.
    EXPECT_NE(all->palette().color(QPalette::WindowText), all->palette().color(QPalette::Disabled, QPalette::WindowText));
    EXPECT_EQ(w.serverPane().textBox()->toPlainText(), "");
    EXPECT_FALSE(state().session.isOnline);
    EXPECT_FALSE(game.state().isPlaying);
    EXPECT_FALSE(w.command(Control::Whois)->isEnabled());
    EXPECT_FALSE(w.command(Control::Disconnect)->isEnabled());
    EXPECT_FALSE(w.findChild<QToolButton*>("cmdUndo")->isEnabled());
    EXPECT_EQ(w.findChild<QToolButton*>("cmdAccept")->toolTip(), "Accept / Take");
}

TEST_F(OfflineResetSteps, OfflineCommandsComeOnOnceTheyAreWired)
{
    MainWindow& w = loaded();
    // Nothing offers what does not work yet.
    EXPECT_FALSE(w.command(Control::New)->isEnabled());
    EXPECT_FALSE(w.findChild<QToolButton*>("cmdTrophy")->isEnabled());

    // Each command must be wired before the reset, because the reset enables only offline commands
    // that have a handler.
    ASSERT_TRUE(w.connectCommand(Control::New, [] {}));
    ASSERT_TRUE(w.connectCommand(Control::NewGameButton, [] {}));
    ASSERT_TRUE(w.connectCommand(Control::Whois, [] {}));
    neutralize();

    EXPECT_TRUE(w.command(Control::New)->isEnabled());
    EXPECT_TRUE(w.findChild<QToolButton*>("cmdTrophy")->isEnabled());
    // Whois is wired too, but as a server command it stays off offline.
    EXPECT_FALSE(w.command(Control::Whois)->isEnabled());
    // A subsystem's tool button that was never added has nothing to wire.
    EXPECT_FALSE(w.connectCommand(Control::OpenButton, [] {}));
}

TEST_F(OfflineResetSteps, UnsavedMatchLinesAreRescuedByAppending)
{
    loaded();
    auto& gameLog = state().matchLines.gameLog;
    gameLog = QStringList{"first match line"};
    neutralize();
    gameLog = QStringList{"second match line"};
    // The clock moves on 60 s, so the second header reads one minute later than the first; both
    // blocks in the file show that it is appended to, not overwritten.
    now = now.addSecs(60);
    neutralize();

    QFile oops(dataFile("log/oops.log"));
    ASSERT_TRUE(oops.open(QIODevice::ReadOnly));
    EXPECT_EQ(oops.readAll(), "----- rescued 2026-12-15T21:00:00 -----\r\nfirst match line\r\n"
                              "----- rescued 2026-12-15T21:01:00 -----\r\nsecond match line\r\n");
    EXPECT_TRUE(gameLog.isEmpty());
    // Each of the two rescues reports once, which gives two identical messages.
    EXPECT_EQ(reporter.texts(), (QStringList{"oops.log file contains lost game data",
                                           "oops.log file contains lost game data"}));
}

TEST_F(OfflineResetSteps, WithSaveAllOffTheLinesStayAndNoFileIsWritten)
{
    loaded();
    // With saving off, the reset neither writes the lines out nor empties the log.
    state().settings.prfSaveAll = false;
    state().matchLines.gameLog = QStringList{"a match line"};
    neutralize();
    EXPECT_EQ(state().matchLines.gameLog, QStringList{"a match line"});
    EXPECT_FALSE(QFile::exists(dataFile("log/oops.log")));
    EXPECT_TRUE(reporter.texts().isEmpty());
}

TEST_F(OfflineResetSteps, ARescueThatCannotBeWrittenKeepsTheLines)
{
    MainWindow& w = loaded();
    // Deleting the log folder makes the rescue's write fail.
    QDir(dataFile("log")).removeRecursively();
    state().matchLines.gameLog = QStringList{"a match line"};
    ASSERT_TRUE(w.connectCommand(Control::New, [] {}));
    ASSERT_TRUE(w.connectCommand(Control::Whois, [] {}));
    w.enterOnlineMode();
    // Online mode and a wait cursor are set up first, so the test can show that the reset still
    // finishes all its steps after the failed write.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    neutralize();

    EXPECT_EQ(state().matchLines.gameLog, QStringList{"a match line"});
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_TRUE(reporter.texts()[0].startsWith("error in neutralize settings "));
    // The window is offline all the same: no command of the server stays on, the
    // offline ones are on and the busy pointer is gone.
    EXPECT_FALSE(w.command(Control::Whois)->isEnabled());
    EXPECT_FALSE(w.command(Control::Disconnect)->isEnabled());
    EXPECT_TRUE(w.command(Control::New)->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {
using OfflineResetOfTheProgram = ProgramFixture;
} // namespace

TEST_F(OfflineResetOfTheProgram, EmptiesTheKibitzShoutAndServerPanes)
{
    TalkLine notice;
    notice.kind = TalkLine::Kind::WatcherNotice;
    notice.speaker = "bob";
    notice.text = notice.line = "bob starts watching you.";
    program->lobby().showTalk(notice);
    window().serverPane().showTerminal("a line from the server");
    // Gives queued work a turn, so the panes are read after their updates have arrived.
    QCoreApplication::processEvents();
    ASSERT_EQ(window().kibitzPane().toPlainText(), "bob starts watching you.");
    program->offlineState().enter();
    QCoreApplication::processEvents();
    // Each pane's object name goes into the failure message, so a failure shows which pane kept
    // its text.
    for (const QPlainTextEdit* pane : {&window().kibitzPane(), &window().shoutsPane(), window().serverPane().textBox()})
        EXPECT_EQ(pane->toPlainText(), "") << pane->objectName().toStdString();
}
