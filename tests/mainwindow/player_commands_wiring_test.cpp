// The player commands in the running program against a scripted server on 127.0.0.1:
// the popup menu on a grid row, the invitation window of a playing player turned into
// an auto invitation, the invitation sent once he is ready, the watch timer the
// server's watching line starts, and the popup's talk commands reaching the talk panes.
#include "program_fixture.h"
#include "support/qt_print.h"
#include "lobby/chat_window.h"
#include "lobby/invite_window.h"
#include "lobby/known_players.h"
#include "lobby/watch_timer.h"
#include "player_grid_cells.h"
#include "session/login_dialog.h"
#include "support/fake_fibs_server.h"
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QKeySequence>
#include <QLabel>
#include <QTest>

namespace {

struct PlayerCommandsProgram : ProgramFixture {
    void logIn(quint16 port)
    {
        state().settings.prfFirstTimer = false;
        state().settings.prfPort = port;
        window().command(Control::Connect)->trigger();
        LoginDialog* dialog = program->sessionWiring().session().loginDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->txtUserName()->setText("alice");
        dialog->txtPassword()->setText("secret");
        dialog->combo1()->setCurrentText("127.0.0.1");
        dialog->cmdOK()->click();
    }
    static QList<FakeFibsServer::Step> loginScript()
    {
        QList<FakeFibsServer::Step> script{FakeFibsServer::send(fibs::kLoginBanner),
                                           FakeFibsServer::expectPrefix("login Brenvoke"),
                                           FakeFibsServer::send(fibs::loginBurst("alice"))};
        script << fibs::loginAnswers();
        return script;
    }
    // A right press on the player's row: whether the menu opened (it is hidden again,
    // its items stay for the player).
    bool pressRightOn(const char* name)
    {
        PlayerMenu& menu = program->playerWiring().menu();
        QTest::mousePress(grid()->viewport(), Qt::RightButton, {}, cellOf(name));
        const bool opened = menu.isVisible();
        menu.hide();
        return opened;
    }
    PlayerGrid* grid() const { return mainPlayerGrid(program->window()); }
    QPoint cellOf(const char* name) const { return nameCellOf(grid(), name); }
};

TEST_F(PlayerCommandsProgram, PopupCommandsAutoInviteAndWatchReachTheServer)
{
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::expect("show savedcount carl ") << FakeFibsServer::expect("whois bob ")
           << FakeFibsServer::expect("watch bob") << FakeFibsServer::send(fibs::whoLine("carl") + "\r\n")
           << FakeFibsServer::expect("invite carl 5") << FakeFibsServer::send("You're now watching bob.\r\n");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    logIn(server.port());
    ASSERT_TRUE(server.waitForLines(7)) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellOf("carl").x() >= 0 && grid()->isVisible(); }, 10000));

    // carl plays: his invitation window offers to invite him when he is ready.
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellOf("carl"));
    InviteWindow* invitation = program->invitations().current();
    ASSERT_NE(invitation, nullptr);
    auto* action = invitation->findChild<QPushButton*>("cmdInvite");
    ASSERT_EQ(action->text(), "Auto Invite");
    invitation->findChild<QComboBox*>("Combo1")->setEditText("5");
    QTest::mouseClick(action, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->invitations().openWindows().isEmpty(); }, 5000));
    EXPECT_EQ(game().facts.status, "carl will be auto invited when ready");

    // A right press on bob's row opens the menu for bob.
    PlayerMenu& menu = program->playerWiring().menu();
    EXPECT_TRUE(pressRightOn("bob"));
    menu.item(PlayerMenuItem::Whois)->trigger();
    menu.item(PlayerMenuItem::Watch)->trigger();

    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->playerWiring().watchTimer().isRunning(); }, 5000));
    EXPECT_TRUE(game().isWatching);
    reporter.clear();
    program->window().command(Control::AutoInvite)->menu()->actions().at(0)->trigger();
    EXPECT_EQ(reporter.texts(), QStringList{"Auto Invite has been cleared"});
}

// Stop Watching ends the watch: after "unwatch" the watch timer stops on its next tick
// and asks about the watched player no more.
TEST_F(PlayerCommandsProgram, StopWatchingEndsTheWatchTimer)
{
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::send("You're now watching bob.\r\n") << FakeFibsServer::expect("unwatch");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    logIn(server.port());
    WatchTimer& timer = program->playerWiring().watchTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer.isRunning(); }, 10000)) << server.failure().toStdString();
    ASSERT_TRUE(game().isWatching);

    window().command(Control::StopWatch)->trigger();
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    EXPECT_FALSE(game().isWatching);
    timer.tick();   // as the timer's next tick
    EXPECT_FALSE(timer.isRunning());
    QTest::qWait(50);
    for (const QByteArray& line : server.receivedLines())
        EXPECT_FALSE(line.startsWith("whois")) << line.constData();
}

// Chat and "message" of the popup reach the talk panes: bob's chat window, and the
// typing box of the lower frame.
TEST_F(PlayerCommandsProgram, PopupChatAndMessageReachTheTalkPanes)
{
    QList<FakeFibsServer::Step> script = loginScript();
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    logIn(server.port());
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellOf("bob").x() >= 0 && grid()->isVisible(); }, 10000));

    PlayerMenu& menu = program->playerWiring().menu();
    ASSERT_TRUE(pressRightOn("bob"));
    ASSERT_TRUE(menu.item(PlayerMenuItem::Chat)->isEnabled());
    menu.item(PlayerMenuItem::Chat)->trigger();
    ChatWindow* chat = program->talk().chats().find("bob");
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->windowTitle(), "bob");
    EXPECT_TRUE(chat->isVisible());

    menu.item(PlayerMenuItem::Message)->trigger();
    auto* typingBox = window().findChild<QWidget*>("Frame1")->findChild<QPlainTextEdit*>("txtType");
    ASSERT_NE(typingBox, nullptr);
    EXPECT_EQ(typingBox->toPlainText(), "message bob ");
}

// After a shout the typing box stands on "Shouts"; the popup's "message", finished with
// Enter, still reaches the server as the private message it is, and nobody is shouted
// its text.
TEST_F(PlayerCommandsProgram, APopupMessageAfterAShoutStaysPrivate)
{
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::expect("shout hello all") << FakeFibsServer::send("17 hello all\r\n")
           << FakeFibsServer::expect("message bob see you later")
           << FakeFibsServer::send("10 bob\r\n") << FakeFibsServer::expect("shout back soon");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    logIn(server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellOf("bob").x() >= 0 && grid()->isVisible(); }, 10000));
    auto* typingBox = window().findChild<QWidget*>("Frame1")->findChild<QPlainTextEdit*>("txtType");
    ASSERT_NE(typingBox, nullptr);
    QTest::keyClicks(typingBox, "hello all");
    QTest::keyClick(typingBox, Qt::Key_Return);

    ASSERT_TRUE(pressRightOn("bob"));
    program->playerWiring().menu().item(PlayerMenuItem::Message)->trigger();
    QTest::keyClicks(typingBox, "see you later");
    QTest::keyClick(typingBox, Qt::Key_Return);
    // The next line typed is a shout again, as the box's choice was.
    QTest::keyClicks(typingBox, "back soon");
    QTest::keyClick(typingBox, Qt::Key_Return);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    for (const QByteArray& line : server.receivedLines())
        EXPECT_FALSE(line.startsWith("shout") && line.contains("see you later")) << line.constData();
}

// Offline the items that need the server are off; Watch (it sends only while online),
// message and Friends (the friends file is the user's own) stay on, also after a
// return to the offline state.
TEST_F(PlayerCommandsProgram, OfflineOnlyThePopupItemsThatNeedTheServerAreOff)
{
    PlayerMenu& menu = program->playerWiring().menu();
    using I = PlayerMenuItem;
    const std::tuple<I, const char*, bool> items[] = {
        {I::Invite, "mnuInvite", false},         {I::Whois, "mnuWhois", false},
        {I::Look, "mnuLook", false},             {I::Chat, "mnuChat", false},
        {I::Ignore, "mnuIgnore", false},         {I::Repbot, "mnuRepbot", false},
        {I::ListRefresh, "mnuListRefresh", false}, {I::Watch, "mnuWatch", true},
        {I::Message, "mnuMessage", true},        {I::ListAddBuddy, "mnuListAddBuddy", true}};
    for (int reset = 0; reset < 2; ++reset) {
        for (const auto& [item, name, on] : items) {
            SCOPED_TRACE(std::string(name) + (reset ? " after the offline reset" : " at start"));
            ASSERT_NE(menu.item(item), nullptr);
            EXPECT_EQ(menu.item(item)->objectName(), name);
            EXPECT_EQ(menu.item(item)->isEnabled(), on);
        }
        program->offlineState().enter();
    }
}

TEST_F(PlayerCommandsProgram, ViewStatsOpensOneViewerAtATime)
{
    QAction* viewStats = window().command(Control::EditStats);
    ASSERT_TRUE(viewStats->isEnabled());
    viewStats->trigger();
    StatsViewer* viewer = program->playerWiring().statsViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewStats->isEnabled());
    viewer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewStats->isEnabled());
}

// Tab reaches the opponent's name while it names someone; there the Menu key or
// Shift+F10 opens the menu for the player it names, as a right press on it does. No
// name, no menu.
TEST_F(PlayerCommandsProgram, MenuKeyOnTheOpponentsNameOpensHisMenu)
{
    QLabel* name = window().label(WindowLabel::Player2);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(bool(name->focusPolicy() & Qt::TabFocus), !name->text().isEmpty());
    PlayerMenu& menu = program->playerWiring().menu();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Menu, Qt::NoModifier},
                                                              {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        game().facts.player2 = QStringLiteral("bob");
        QTest::keyClick(name, key, modifiers);
        ASSERT_TRUE(menu.isVisible());
        EXPECT_EQ(program->players().picked().whoSelected, "bob");
        EXPECT_EQ(state().session.whoSays, "bob");
        menu.hide();
        game().facts.player2.clear();
        QTest::keyClick(name, key, modifiers);
        EXPECT_FALSE(menu.isVisible());
    }
}

} // namespace
