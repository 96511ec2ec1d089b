// The running program on a slow link: a late packet pauses the server's text inside a
// line for longer than half a second. Every line still arrives whole, where it
// belongs, and the login prompt is answered as soon as it is complete.
#include "online_fixture.h"
#include "mainwindow/server_pane.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Longer than a person waits for a prompt to finish, as a late packet is.
constexpr int kLatePacketMs = 700;

TEST_F(OnlineProgram, LinesPausedInsideByALatePacketArriveWhole)
{
    state().settings.prfDisableSounds = true;
    const QByteArray prompt = "login: ";
    ASSERT_TRUE(fibs::kLoginBanner.endsWith(prompt));
    const QByteArray news = "Good news: the server runs again.";
    QList<FakeFibsServer::Step> script{
        FakeFibsServer::send(fibs::kLoginBanner.chopped(prompt.size())),
        // "logi", then "n: ": the prompt is complete, and answered, with its last piece.
        FakeFibsServer::sendPaced(prompt, 4, kLatePacketMs),
        FakeFibsServer::expectPrefix("login Brenvoke"),
        FakeFibsServer::send(fibs::loginBurst("alice")),
    };
    script << fibs::loginAnswers()
           << FakeFibsServer::sendPaced("13 ann hello all\r\n", 9, kLatePacketMs)
           << FakeFibsServer::sendPaced("12 bob hi there\r\n", 9, kLatePacketMs)
           << FakeFibsServer::sendPaced(fibs::whoLine("erin") + "\r\n", 50, kLatePacketMs)
           << FakeFibsServer::sendPaced(news + "\r\n", 20, kLatePacketMs);
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd(30000)) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window().serverPane().textBox()->toPlainText().contains(QString::fromLatin1(news)); }, 10000));

    const QStringList pane = window().serverPane().textBox()->toPlainText().split('\n');
    EXPECT_TRUE(pane.contains(QString::fromLatin1(news))) << pane.join('|').toStdString();
    EXPECT_FALSE(pane.contains("Good news:")) << pane.join('|').toStdString();
    EXPECT_EQ(window().findChild<QPlainTextEdit*>("txtShouts")->toPlainText(), "ann shouts:  hello all");
    ChatWindow* bob = program->talk().chats().find("bob");
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->history()->toPlainText(), "bob:  hi there");
    EXPECT_EQ(window().label(WindowLabel::AllPlayers)->text(), "5");   // the login's four and erin
}

} // namespace
