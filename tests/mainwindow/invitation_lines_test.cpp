// Invitations as the server sends them, in the running program: a flood of them, an
// unlimited match offered and joined, and the player list across a dropped connection.
#include "online_fixture.h"
#include "lobby/invitations.h"
#include "lobby/invite_window.h"
#include "lobby/player_grid.h"
#include "mainwindow/main_window.h"
#include "mainwindow/server_pane.h"
#include "platform/screen_reader_notice.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include "support/fake_fibs_server.h"
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct InvitationLines : OnlineProgram {
    void line(const QString& text) { program->sessionWiring().session().lines().splitFibString(text); }
    QList<InviteWindow*> windows() const { return program->invitations().openWindows(); }
    static QString lengthOf(const InviteWindow* window)
    {
        return window->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText();
    }
    int rows()
    {
        return window().findChild<QWidget*>("picListView")->findChild<PlayerGrid*>()->model()->rowCount();
    }
};

TEST_F(InvitationLines, AFloodOfInvitationsOpensOneWindowAPlayerAndNoMoreThanTheMost)
{
    state().settings.prfDisableSounds = true;
    for (int i = 0; i < 40; ++i)
        line(QStringLiteral("bob wants to play a 5 point match with you."));
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(lengthOf(windows()[0]), " 5");

    // His new offer replaces the old one in his window.
    line(QStringLiteral("bob wants to play a 7 point match with you."));
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(lengthOf(windows()[0]), " 7");
    EXPECT_EQ(program->invitations().current(), windows()[0]);

    QStringList names;
    for (char c = 'a'; c <= 't'; ++c)
        names << QStringLiteral("player") + QLatin1Char(c);
    for (const QString& name : names)
        line(name + QStringLiteral(" wants to play a 3 point match with you."));
    ASSERT_EQ(windows().size(), Invitations::kMaxOpen);
    EXPECT_EQ(windows().last()->windowTitle(), "Invitation " + names[Invitations::kMaxOpen - 2]);
    // Those beyond are in the server pane, where every such line is shown.
    EXPECT_TRUE(window().serverPane().textBox()->toPlainText().contains("playert wants to play a 3 point match with you."));

    // A player whose window is open still reaches it; one window answered makes room.
    line(QStringLiteral("bob wants to resume a saved match with you."));
    EXPECT_EQ(lengthOf(windows()[0]), "S");
    QTest::mouseClick(windows()[0]->findChild<QPushButton*>("cmdWatch"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    line(QStringLiteral("playert wants to play a 3 point match with you."));
    ASSERT_EQ(windows().size(), Invitations::kMaxOpen);
    EXPECT_EQ(windows().last()->windowTitle(), "Invitation playert");
}

// What arrives from other players is said by the notice while the focus stays in the
// typing box: each line as the server sends it, and what the notice says of it.
TEST_F(InvitationLines, WhatArrivesIsSaidAndTheFocusStaysWhereThePlayerTypes)
{
    state().settings.prfDisableSounds = true;
    struct Case {
        QByteArray line;
        QString said;
    };
    const Case cases[] = {
        {"bob wants to play a 5 point match with you.", "bob invites you to a 5 point match"},
        {"carol wants to play an unlimited match with you.", "carol invites you to an unlimited match"},
        {"dan wants to resume a saved match with you.", "dan invites you to resume a saved match"},
        {"12 erin hello there", "erin says: hello there"},
        {"13 frank anyone for a game?", "frank shouts: anyone for a game?"},
        {"15 gina nice roll", "gina kibitzes: nice roll"},
        {"7 hana hana logs in.", "hana logs in"},
    };
    QStringList said;
    QObject::connect(&window().notice(), &ScreenReaderNotice::noticeShown,
                     [&](const QString& text) { said << text; });
    // hana is a friend; ivo, who logs in as well, is not, and is not said.
    QDir().mkpath(paths().dataFolder);
    QFile friends(QDir(paths().dataFolder).filePath("friends.txt"));
    ASSERT_TRUE(friends.open(QIODevice::WriteOnly));
    friends.write("hana\r\n");
    friends.close();
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::pause(500) << FakeFibsServer::send("7 ivo ivo logs in.\r\n");
    for (const Case& c : cases)
        script << FakeFibsServer::send(c.line + "\r\n") << FakeFibsServer::pause(400);
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    ASSERT_NE(logIn(server.port()), nullptr);
    QPlainTextEdit* typing = window().findChild<QPlainTextEdit*>("txtType");
    ASSERT_NE(typing, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window(); }, 10000));
    typing->setFocus();
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return said.join('|').contains(c.said); }, 5000))
            << said.join('|').toStdString();
    }
    EXPECT_FALSE(said.join('|').contains("ivo")) << said.join('|').toStdString();
    // The invitation and chat windows come up without being activated (the offscreen
    // platform here activates every window shown, a desktop's window manager does not);
    // the main window keeps its focus in the typing box.
    EXPECT_EQ(window().focusWidget(), typing)
        << (window().focusWidget() ? window().focusWidget()->objectName().toStdString() : "none");
    int opened = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == &window() || !top->isVisible())
            continue;
        ++opened;
        EXPECT_TRUE(top->testAttribute(Qt::WA_ShowWithoutActivating)) << top->windowTitle().toStdString();
    }
    EXPECT_GE(opened, 4);   // three invitations and erin's chat
}

// An unlimited match is a new match: joined as one, it is logged from the server's
// start line on.
TEST_F(InvitationLines, AnUnlimitedOfferIsJoinedAsANewMatch)
{
    state().settings.prfDisableSounds = true;
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::send("zed wants to play an unlimited match with you.\r\n")
           << FakeFibsServer::expect("show savedcount zed ") << FakeFibsServer::expect("join zed ")
           << FakeFibsServer::send("** You are now playing an unlimited match with zed.\r\n");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->invitations().current() != nullptr; }, 10000))
        << server.failure().toStdString();
    InviteWindow* invitation = program->invitations().current();
    EXPECT_EQ(lengthOf(invitation), "U");
    QTest::mouseClick(invitation->findChild<QPushButton*>("cmdInvite"), Qt::LeftButton);

    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().isLogging; }, 10000));
    EXPECT_FALSE(server.receivedLines().contains("roll "));
    EXPECT_EQ(game().facts.status, "Invitation accepted");
    EXPECT_TRUE(game().isPlaying);
    EXPECT_EQ(state().matchLines.gameLog,
              QStringList{"** You are now playing an unlimited match with zed."});
}

// Players who leave while the client is offline must not stay listed: the rows go at
// every return to the offline state, and the next login's who list is all there is.
TEST_F(InvitationLines, AfterADroppedConnectionTheNextLoginListsOnlyThosePresent)
{
    QList<FakeFibsServer::Step> first = loginScript();
    first << FakeFibsServer::send("5 erin - - 1 0 1801.2 300 0 1765812345 8.8.8.8 BrenvokeTest -\r\n")
          << FakeFibsServer::pause(300) << FakeFibsServer::close();
    {
        FakeFibsServer server(first);
        ASSERT_TRUE(server.listen());
        ASSERT_NE(logIn(server.port()), nullptr);
        ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !state().session.isOnline; }, 10000));
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(window().label(WindowLabel::AllPlayers)->text(), "0");
    EXPECT_EQ(window().label(WindowLabel::ReadyPlayers)->text(), "0");

    // erin left meanwhile; the others are back.
    FakeFibsServer server({FakeFibsServer::send(fibs::kLoginBanner), FakeFibsServer::expectPrefix("login Brenvoke"),
                           FakeFibsServer::send(fibs::loginBurst("alice"))});
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().label(WindowLabel::AllPlayers)->text() == "4"; }, 10000))
        << window().label(WindowLabel::AllPlayers)->text().toStdString();
    EXPECT_EQ(window().label(WindowLabel::ReadyPlayers)->text(), "2");   // bob and alice; carl and dora play
    EXPECT_EQ(rows(), 4);
}

} // namespace
