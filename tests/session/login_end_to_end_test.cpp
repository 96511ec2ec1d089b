// The whole road of a login: the scripted server sends its banner and, after the
// client's login line, a recorded login burst cut into chunks in the middle of a
// who-information line; the real line cutter, line dispatcher and output filter
// answer. The test asserts what the client sent, byte for byte.
#include "output_filter_test_fakes.h"
#include "session_world.h"

#include "session/commands.h"
#include "session/login_dialog.h"
#include "session/output_filter.h"
#include "platform/tcp_socket.h"
#include "support/fake_fibs_server.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The filter needs the session (login boxes, sender) and the session needs a filter
// route: this closes the circle.
struct FilterRoute : TextLineFilter {
    TextLineFilter* filter = nullptr;
    void processOutput(const ServerLine& line) override { filter->processOutput(line); }
};

// The session with the real filter behind it, the way the program joins them.
struct LoginRoad {
    SessionWorld w;
    FakeWorld world;
    FilterRoute route;
    ServerSession session{w.parts(route)};
    // The commands and the filter take the real connection and login boxes when built.
    bool joined = (world.realServer = &w.connection, world.realLogin = &session, true);
    Commands commands{commandsParts(world, w.flags, w.model)};
    OutputFilter filter{filterParts(w.settings, w.model, w.flags, world, commands)};

    LoginRoad()
    {
        route.filter = &filter;
        QObject::connect(&session, &ServerSession::connectionOpened, [this] { filter.connectionOpened(); });
    }
    LoginDialog* connectTo(quint16 port, bool remember = false)
    {
        w.settings.prfPort = port;
        session.openLoginDialog();
        LoginDialog* dialog = session.loginDialog();
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        dialog->txtUserName()->setText("alice");
        dialog->txtPassword()->setText("secret");
        dialog->check1()->setChecked(remember);
        dialog->combo1()->setCurrentText("127.0.0.1");
        dialog->cmdOK()->click();
        return dialog;
    }
};

TEST(LoginEndToEnd, ClientAnswersTheLoginBurst)
{
    LoginRoad road;
    SessionWorld& w = road.w;
    FakeWorld& world = road.world;
    const QByteArray burst = fibs::loginBurst("alice");
    FakeFibsServer server(QList<FakeFibsServer::Step>{
                              FakeFibsServer::send(fibs::kLoginBanner),
                              FakeFibsServer::expect("login Brenvoke1.0.0 1008 alice secret"),
                              FakeFibsServer::send(burst, burst.indexOf("carl") + 2),
                          }
                          + fibs::loginAnswers());
    ASSERT_TRUE(server.listen());
    LoginDialog* dialog = road.connectTo(server.port());
    ASSERT_NE(dialog, nullptr);

    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    EXPECT_EQ(server.received(),
              "login Brenvoke1.0.0 1008 alice secret\r\n"
              "toggle automove \r\ntoggle moreboards \r\ntoggle notify \r\n"
              "who \r\nwho ready\r\nwho playing\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.log.events.contains("player-lists:shown"); }, 10000));

    EXPECT_TRUE(w.flags.isOnline);
    EXPECT_FALSE(w.flags.initOutput);
    EXPECT_EQ(dialog->windowTitle(), "Validating..");
    EXPECT_FALSE(dialog->isVisible());
    // The who list, one line cut across two chunks, reached the player list whole.
    const QStringList who = w.log.of("player-add");
    ASSERT_EQ(who.size(), 4);
    EXPECT_EQ(who.at(1), QString::fromLatin1(fibs::whoLine("carl", "dora", 0)));
    // The text lines went through the filter to the server pane; numbered lines did not.
    EXPECT_TRUE(world.terminal.contains("login: "));
    EXPECT_TRUE(world.terminal.contains("| Be kind to the other players.                                      |"));
    EXPECT_FALSE(world.terminal.contains("6"));
    EXPECT_TRUE(w.log.events.contains("status:Welcome ..."));
    EXPECT_TRUE(w.reporter.texts().isEmpty());

    // The prompt came: the time-out for a server that never answers does not strike.
    for (int tick = 0; tick < 12; ++tick)
        road.session.timerTick();
    EXPECT_TRUE(w.flags.isOnline);
    EXPECT_TRUE(w.reporter.texts().isEmpty());
}

// A server that takes the login line and then says nothing is left within the connect
// time, counted from the login line, as one that never prompts: the player is told and
// offline again, with the dialog back for another try (the password in it again only
// when the keyring keeps it).
TEST(LoginEndToEnd, ASilentServerAfterTheLoginLineIsLeftWithinTheConnectTime)
{
    for (const bool remember : {false, true}) {
        SCOPED_TRACE(remember ? "remembered" : "not remembered");
        LoginRoad road;
        SessionWorld& w = road.w;
        FakeFibsServer server(QList<FakeFibsServer::Step>{
            FakeFibsServer::pause(100),
            FakeFibsServer::send(fibs::kLoginBanner),
            FakeFibsServer::expect("login Brenvoke1.0.0 1008 alice secret"),
        });
        ASSERT_TRUE(server.listen());
        LoginDialog* dialog = road.connectTo(server.port(), remember);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.flags.isOnline; }, 10000));
        // Five seconds pass before the prompt; the time counts from the login line.
        for (int tick = 0; tick < 5; ++tick)
            road.session.timerTick();
        ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->windowTitle() == "Validating.."; }, 10000));
        for (int tick = 0; tick < 10; ++tick)
            road.session.timerTick();
        EXPECT_TRUE(w.reporter.texts().isEmpty());
        EXPECT_TRUE(w.flags.isOnline);

        road.session.timerTick();
        EXPECT_EQ(w.reporter.texts(),
                  QStringList{"The server 127.0.0.1 accepted the login but did not answer: nothing came within 11 "
                              "seconds of the login. You are offline; connect to try again."});
        EXPECT_FALSE(w.flags.isOnline);
        EXPECT_EQ(w.connection.socket().state(), TcpSocket::Closed);
        EXPECT_EQ(w.ui.exitCaption, "Connect");
        ASSERT_EQ(road.session.loginDialog(), dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), "Attempt timed out");
        EXPECT_EQ(dialog->txtUserName()->text(), "alice");
        EXPECT_EQ(dialog->txtPassword()->text(), remember ? "secret" : "");
        for (int tick = 0; tick < 12; ++tick)
            road.session.timerTick();
        EXPECT_EQ(w.reporter.texts().size(), 1);   // said once
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.clientDisconnected(); }, 10000));
    }
}

// Any line after the login line is the server's answer: the time-out never strikes.
TEST(LoginEndToEnd, AServerThatAnswersTheLoginLineIsKept)
{
    LoginRoad road;
    FakeFibsServer server(QList<FakeFibsServer::Step>{
        FakeFibsServer::send(fibs::kLoginBanner),
        FakeFibsServer::expect("login Brenvoke1.0.0 1008 alice secret"),
        FakeFibsServer::send("** Unknown user or wrong password.\r\n"),
    });
    ASSERT_TRUE(server.listen());
    ASSERT_NE(road.connectTo(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return road.world.terminal.contains("** Unknown user or wrong password."); },
                                10000));
    for (int tick = 0; tick < 12; ++tick)
        road.session.timerTick();
    EXPECT_TRUE(road.w.flags.isOnline);
    EXPECT_TRUE(road.w.reporter.texts().isEmpty());
}

// A crash core would hold what memory holds: once the login line is sent, the password
// is in neither the session nor the dialog's box; the keyring keeps it when asked to,
// also after the disconnect, and the next dialog shows it from there.
TEST(LoginEndToEnd, OnceTheLoginLineIsSentOnlyTheKeyringHoldsThePassword)
{
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembered" : "not remembered");
        LoginRoad road;
        FakeFibsServer server(QList<FakeFibsServer::Step>{
            FakeFibsServer::send(fibs::kLoginBanner),
            FakeFibsServer::expect("login Brenvoke1.0.0 1008 alice secret"),
        });
        ASSERT_TRUE(server.listen());
        LoginDialog* dialog = road.connectTo(server.port(), remember);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(road.w.flags.thepassword, "secret");   // needed until the server asks

        ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return road.w.flags.thepassword.isEmpty(); }, 10000));
        EXPECT_EQ(dialog->txtPassword()->text(), "");
        EXPECT_EQ(road.w.secrets.passwords().value("alice"), remember ? "secret" : "");

        road.session.unloadLoginDialog();
        EXPECT_EQ(road.w.secrets.passwords().value("alice"), remember ? "secret" : "");
        EXPECT_EQ(road.w.flags.thepassword, "");
        road.session.openLoginDialog();
        ASSERT_NE(road.session.loginDialog(), nullptr);
        EXPECT_EQ(road.session.loginDialog()->txtPassword()->text(), remember ? "secret" : "");
        road.session.unloadLoginDialog();
        EXPECT_EQ(road.w.flags.thepassword, "");
    }
}

} // namespace
