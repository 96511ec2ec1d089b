// The real program against a scripted server on 127.0.0.1: the user connects from the
// Game menu, logs in through the login dialog, and the server's board line reaches
// the position the board shows.
#include "online_fixture.h"
#include "display/full_screen_window.h"
#include "lobby/player_grid.h"
#include "lobby/player_list.h"
#include "lobby/player_panel.h"
#include "session/line_cutter.h"
#include "session/server_session.h"
#include "session/login_dialog.h"
#include "support/fake_fibs_server.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>

namespace {

// The start position with one of the local side's checkers moved from 6 to 5.
QByteArray movedBoardLine()
{
    QList<QByteArray> fields = fibs::boardLine("You", "bob").split(':');
    fields[12] = "4";
    fields[11] = "1";
    return fields.join(':');
}

TEST_F(OnlineProgram, LogsInAndShowsTheServersBoard)
{
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::send(movedBoardLine() + "\r\n");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);

    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    EXPECT_TRUE(server.received().startsWith("login Brenvoke" + state().versionText.toLatin1() +
                                             " 1008 alice secret\r\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return blackOn(5) == 1; }, 10000));
    EXPECT_EQ(blackOn(6), 4);
    EXPECT_EQ(window().label(WindowLabel::Player2)->text(), "bob");
    EXPECT_TRUE(state().session.isOnline);
    EXPECT_EQ(window().button(Control::ExitButton)->text(), "Disconnect");
    EXPECT_TRUE(window().command(Control::Disconnect)->isEnabled());
}

TEST_F(OnlineProgram, ToolbarCommandsGoToTheServerAndDisconnectReturnsOffline)
{
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::expect("toggle double ");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForLines(7)) << server.failure().toStdString();
    ASSERT_TRUE(window().button(Control::AutoRollButton)->isEnabled());
    window().button(Control::AutoRollButton)->click();
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();

    window().command(Control::Disconnect)->trigger();
    EXPECT_FALSE(state().session.isOnline);
    EXPECT_EQ(window().button(Control::ExitButton)->text(), "Connect");
    EXPECT_TRUE(window().command(Control::Connect)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.clientDisconnected(); }, 10000));
}

// The session's end runs the program's offline reset, which empties the player lists:
// the grids and their counters are told once.
TEST_F(OnlineProgram, OneDisconnectEmptiesThePlayerListsOnce)
{
    FakeFibsServer server(loginScript());
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().label(WindowLabel::AllPlayers)->text() != "0"; }, 10000));
    PlayerList& list = program->players().list();
    list.tellViews();

    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy counts(&list, &PlayerList::countsChanged);
    window().command(Control::Disconnect)->trigger();
    ASSERT_FALSE(state().session.isOnline);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(window().label(WindowLabel::AllPlayers)->text(), "0");
}

// The engine's winning chances belong to offline play: with their setting on they show
// offline, go at the connect, whatever the last offline game left in them, and come back
// after Disconnect.
TEST_F(OnlineProgram, WinningChancesShowOnlyOffline)
{
    QLabel* chances[] = {window().label(WindowLabel::WinsBlack), window().label(WindowLabel::WinsWhite)};
    state().settings.prfChance = true;
    window().relayOutLabels();
    program->gameServices().engineUi().showWinChances("52.34%", "47.66%");
    for (QLabel* label : chances)
        EXPECT_TRUE(label->isVisible()) << "offline";

    FakeFibsServer server(loginScript());
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(state().session.isOnline);
    for (QLabel* label : chances)
        EXPECT_FALSE(label->isVisible()) << "online";

    window().command(Control::Disconnect)->trigger();
    ASSERT_FALSE(state().session.isOnline);
    for (QLabel* label : chances)
        EXPECT_TRUE(label->isVisible()) << "offline again";
}

// The server pane holds the line, once the client has handled it.
bool serverPaneShows(MainWindow& window, const QString& text)
{
    auto* pane = window.findChild<QPlainTextEdit*>("txtTerminal");
    return pane && pane->toPlainText().contains(text);
}

// The server answers the player's Toggle Report; the client leaves the toggle as the
// player asked it, both ways.
TEST_F(OnlineProgram, ToggleReportStaysAsThePlayerAskedIt)
{
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::expect("toggle report")
           << FakeFibsServer::send("** You will be informed about starting and ending matches.\r\n")
           << FakeFibsServer::expect("toggle report")
           << FakeFibsServer::send("** You won't be informed about starting and ending matches.\r\n")
           << FakeFibsServer::expect("board ");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForLines(7)) << server.failure().toStdString();
    for (const char* answer : {"** You will be informed", "** You won't be informed"}) {
        window().command(Control::Report)->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return serverPaneShows(window(), answer); }, 10000)) << answer;
    }
    window().command(Control::Refresh)->trigger();
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
}

// A board of this match: the local side 1-0 up in 3 points, holding the cube at 2, so
// the cube is dead; the opponent's dice when given.
QByteArray deadCubeBoard(const QByteArray& opponentDice = "0:0")
{
    QList<QByteArray> fields = fibs::boardLine("You", "bob").split(':');
    fields[4] = "1";
    const QList<QByteArray> dice = opponentDice.split(':');
    fields[35] = dice[0];
    fields[36] = dice[1];
    fields[37] = "2";
    fields[38] = "1";
    fields[39] = "0";
    return fields.join(':') + "\r\n";
}

// A server that prompts "roll or double" every turn although the question is off:
// the dead cube turns it off once, and the prompts bring no further toggle.
TEST_F(OnlineProgram, ADeadCubeTogglesTheDoubleQuestionOnceThoughTheServerPromptsOn)
{
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::send("** Player bob has joined you for a 3 point match.\r\n" + deadCubeBoard())
           << FakeFibsServer::expect("toggle double ")
           << FakeFibsServer::send("** You won't be asked if you want to double.\r\n");
    for (const char* dice : {"4:2", "6:5", "3:1", "5:5"})
        script << FakeFibsServer::send("It's your turn. Please roll or double.\r\n" + deadCubeBoard(dice));
    script << FakeFibsServer::send("Type 'join' if you want to play the next game, type 'leave' if you don't.\r\n")
           << FakeFibsServer::expect("join ");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    // The ready state is left alone while the match is played: only doubling is looked at.
    state().settings.prfToggleReady = false;
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    EXPECT_EQ(server.receivedLines().count("toggle double "), 1);
}

// After the server drops the connection the message says how to log in again, and it
// is true: the first button reads Connect and opens the login on the host last used.
TEST_F(OnlineProgram, AfterADropConnectLogsInAgainOnTheHostLastUsed)
{
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::close();
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    state().settings.prfHost = "fibs.com";
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state().session.isOnline && !reporter.texts().isEmpty(); }, 10000));
    EXPECT_EQ(reporter.texts(),
              QStringList{"The connection to FIBS has been lost. Press Connect (or F9) to log in again.\n"
                          "To prevent inactivity drops, watch a game, shout or send whois commands to the server "});
    QToolButton* first = window().button(Control::ExitButton);
    EXPECT_EQ(first->text(), "Connect");
    QTest::mouseClick(first, Qt::LeftButton);
    LoginDialog* dialog = program->sessionWiring().session().loginDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->host(), "127.0.0.1");
    EXPECT_EQ(dialog->txtUserName()->text(), "alice");
}

TEST_F(OnlineProgram, AfterCancelTheExitButtonEndsTheProgramAskingFirstWhilePlaying)
{
    state().settings.prfFirstTimer = false;
    window().command(Control::Connect)->trigger();
    LoginDialog* dialog = program->sessionWiring().session().loginDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->cmdCancel()->click();
    QToolButton* exit = window().button(Control::ExitButton);
    ASSERT_EQ(exit->text(), "Exit");
    ASSERT_TRUE(exit->isEnabled());

    game().isPlaying = true;
    reporter.queueAnswer(false);
    QTest::mouseClick(exit, Qt::LeftButton);
    ASSERT_EQ(reporter.entries().size(), 1);
    EXPECT_EQ(reporter.entries().at(0).text, "Do you really want to exit?");
    EXPECT_EQ(reporter.entries().at(0).title, "Confirming");
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(store.contains("brenvoke", "Preferences", "speed"));

    game().isPlaying = false;
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_FALSE(window().isVisible());
    // The normal unload ran: it wrote every setting.
    EXPECT_TRUE(store.contains("brenvoke", "Preferences", "speed"));
    EXPECT_EQ(reporter.entries().size(), 1);
}

TEST_F(OnlineProgram, OnAFirstRunConnectOffersTheAccountDialogWhichLeadsToTheLogin)
{
    state().settings.prfFirstTimer = true;
    window().command(Control::Connect)->trigger();
    AccountDialog* account = program->sessionWiring().session().accountDialog();
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->isVisible());
    EXPECT_EQ(program->sessionWiring().session().loginDialog(), nullptr);

    account->findChild<QPushButton*>("cmdExit")->click();
    EXPECT_FALSE(account->isVisible());
    EXPECT_FALSE(state().settings.prfFirstTimer);
    LoginDialog* login = program->sessionWiring().session().loginDialog();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isVisible());
}

TEST_F(OnlineProgram, PlayerListShowsTheWhoInformationInBothGrids)
{
    const QString data = paths().dataFolder;
    QDir().mkpath(data);
    QFile friends(QDir(data).filePath("friends.txt"));
    ASSERT_TRUE(friends.open(QIODevice::WriteOnly));
    friends.write("bob\r\n");
    friends.close();
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::send("5 erin - - 1 0 1801.2 300 0 1765812345 8.8.8.8 BrenvokeTest -\r\n"
                                   "8 carl carl drops connection.\r\n");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    // The lines after the who queries' waits are handed on in the event loop's next turns.
    const LineCutter& cutter = program->sessionWiring().session().cutter();
    const PlayerList& list = program->players().list();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return list.playerRowOf("erin") && !list.playerRowOf("carl") && cutter.idle(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().label(WindowLabel::AllPlayers)->text() == "4"; }, 10000));
    EXPECT_EQ(window().label(WindowLabel::ReadyPlayers)->text(), "3");   // bob, alice and erin; dora plays
    EXPECT_EQ(window().label(WindowLabel::Friends)->text(), "1");

    QWidget* view = window().findChild<QWidget*>("picListView");
    EXPECT_TRUE(view->isVisible());   // shown once the first who list was complete
    auto* grid = view->findChild<PlayerGrid*>();
    ASSERT_NE(grid, nullptr);
    auto names = [](const PlayerGrid* g) {
        QStringList out;
        for (int row = 0; row < g->model()->rowCount(); ++row)
            out << g->model()->index(row, PlayerList::Name).data().toString();
        return out;
    };
    EXPECT_EQ(names(grid), (QStringList{"erin", "alice", "bob", "dora"}));   // by rating, then name
    const QAbstractItemModel* rows = grid->model();
    EXPECT_EQ(rows->index(0, PlayerList::Location).data().toString(), "united states");
    EXPECT_EQ(rows->index(2, PlayerList::Friend).data().toString(), "0");

    window().command(Control::Full)->trigger();
    FullScreenWindow* full = program->board().fullScreenWindow();
    ASSERT_NE(full, nullptr);
    auto* fullGrid = full->playerListPane()->findChild<PlayerGrid*>();
    ASSERT_NE(fullGrid, nullptr);
    EXPECT_TRUE(fullGrid->isVisible());
    EXPECT_EQ(names(fullGrid), names(grid));
    window().command(Control::Full)->trigger();

    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                       grid->visualRect(grid->model()->index(2, PlayerList::Name)).center());
    const QList<InviteWindow*> invitations = program->invitations().openWindows();
    ASSERT_EQ(invitations.size(), 1);
    EXPECT_EQ(invitations[0]->windowTitle(), "Invitation bob");
    invitations[0]->close();
}

}
