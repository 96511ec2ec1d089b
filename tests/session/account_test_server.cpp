// The account conversation end to end: the dialog's own socket against the scripted
// fake server on 127.0.0.1.
#include "account_test_fixture.h"

#include "session/account_dialog.h"
#include "session/account_link.h"
#include "base/fake_stores.h"
#include "base/settings.h"
#include "support/fake_fibs_server.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using S = FakeFibsServer;

struct Signup : AccountFixture<TcpAccountLink> {
    explicit Signup(quint16 port) : AccountFixture({"127.0.0.1"})
    {
        settings.prfPort = port;
        typeAccount();
    }
    bool create()
    {
        dialog.findChild<QPushButton*>("cmdCreate")->click();
        return QTest::qWaitFor([&] { return link.isConnected(); }, 5000);
    }
    // One step once the text the step waits for has arrived.
    bool stepOn(const QString& arrived)
    {
        const bool there = QTest::qWaitFor([&] { return dialog.conversation().collected().contains(arrived); }, 5000);
        dialog.stepNow();
        return there;
    }
};

} // namespace

TEST(AccountAgainstServer, SignsUpAndHandsOverToTheLogin)
{
    S server({S::send("Welcome\r\nlogin: "), S::expect("guest"), S::send("Type in ONE USERNAME: "),
              S::expect("name Zelda"), S::send("Your name will be Zelda.\r\nPlease give your password: "),
              S::expect("pass99"), S::send("Please retype your password: "), S::expect("pass99"),
              S::send("You are registered.\r\n"), S::expect("set boardstyle 3 "), S::expect("bye ")});
    ASSERT_TRUE(server.listen());
    Signup s(server.port());
    ASSERT_TRUE(s.create());
    EXPECT_EQ(s.status(), "Connected..");
    for (const char* text : {"login: ", "ONE USERNAME", "Your name will be", "Please give your password",
                             "Please retype", "You are registered"})
        ASSERT_TRUE(s.stepOn(text)) << text;
    s.dialog.stepNow();
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    EXPECT_EQ(server.received(), QByteArray("guest\r\nname Zelda\r\npass99\r\npass99\r\nset boardstyle 3 \r\nbye \r\n"));
    EXPECT_EQ(s.login.shown, 1);
    EXPECT_EQ(s.keyring.secrets.value("Zelda"), "pass99");
    EXPECT_FALSE(s.store.values.contains("brenvoke/Preferences/password"));
}

// A server that closes the connection right after registering the account.
TEST(AccountAgainstServer, AServerThatClosesOnceRegisteredStillMakesTheAccount)
{
    S server({S::send("Welcome\r\nlogin: "), S::expect("guest"), S::send("Type in ONE USERNAME: "),
              S::expect("name Zelda"), S::send("Your name will be Zelda.\r\nPlease give your password: "),
              S::expect("pass99"), S::send("Please retype your password: "), S::expect("pass99"),
              S::send("You are registered.\r\n"), S::close()});
    ASSERT_TRUE(server.listen());
    Signup s(server.port());
    ASSERT_TRUE(s.create());
    for (const char* text : {"login: ", "ONE USERNAME", "Your name will be", "Please give your password", "Please retype"})
        ASSERT_TRUE(s.stepOn(text)) << text;
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.login.shown == 1; }, 10000)) << s.status().toStdString();
    EXPECT_EQ(s.status(), "The account Zelda is made. Log in with it.");
    EXPECT_EQ(s.keyring.secrets.value("Zelda"), "pass99");
    EXPECT_EQ(s.settings.prfHost, "127.0.0.1");
    EXPECT_TRUE(s.reporter.messages.isEmpty());
    s.dialog.stepNow();
    EXPECT_EQ(s.login.shown, 1);
}

TEST(AccountAgainstServer, NameTakenThenASecondName)
{
    S server({S::send("login: "), S::expect("guest"), S::send("ONE USERNAME"), S::expect("name Zelda"),
              S::send("** Please use another name."), S::expect("name Zeldina"),
              S::send("Your name will be Zeldina. Please give your password: "), S::expect("pass99")});
    ASSERT_TRUE(server.listen());
    Signup s(server.port());
    ASSERT_TRUE(s.create());
    ASSERT_TRUE(s.stepOn("login: "));
    ASSERT_TRUE(s.stepOn("ONE USERNAME"));
    ASSERT_TRUE(s.stepOn("Please use another"));
    EXPECT_EQ(s.reporter.messages, QStringList{"The user name Zelda is already taken."});
    s.dialog.findChild<QLineEdit*>("txtUsername")->setText("Zeldina");
    s.dialog.findChild<QPushButton*>("cmdCreate")->click();
    EXPECT_EQ(s.status(), "Please wait...");
    s.dialog.stepNow();
    ASSERT_TRUE(s.stepOn("Your name will be"));
    ASSERT_TRUE(s.stepOn("Please give your password"));
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
}

TEST(AccountAgainstServer, ASilentServerTimesOut)
{
    S server({S::pause(60000)});
    ASSERT_TRUE(server.listen());
    Signup s(server.port());
    ASSERT_TRUE(s.create());
    for (int i = 0; i <= AccountConversation::maxIdleTicks; ++i)
        s.dialog.stepNow();
    EXPECT_EQ(s.reporter.messages.size(), 1);
    EXPECT_FALSE(s.dialog.isVisible());
    EXPECT_TRUE(server.received().isEmpty());
}

TEST(AccountAgainstServer, AServerClosingMidWayIsReported)
{
    S server({S::send("login: "), S::expect("guest"), S::close()});
    ASSERT_TRUE(server.listen());
    Signup s(server.port());
    ASSERT_TRUE(s.create());
    ASSERT_TRUE(s.stepOn("login: "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.link.isConnected(); }, 5000));
    EXPECT_EQ(s.status(), "The connection to the server was lost. Press Create to try again.");
    EXPECT_FALSE(s.dialog.isStepping());
    s.dialog.stepNow();   // a tick that was already queued sends nothing and does not crash
}

TEST(AccountAgainstServer, ARefusedConnectionIsReported)
{
    Signup s(S::closedPort());
    s.dialog.findChild<QPushButton*>("cmdCreate")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.status().startsWith("The connection failed: "); }, 5000))
        << s.status().toStdString();
}
