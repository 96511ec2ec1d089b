#include "account_test_fixture.h"

#include "session/account_conversation.h"
#include "session/account_dialog.h"
#include "session/account_link.h"
#include "session/account_store.h"
#include "base/fake_stores.h"
#include "base/settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FakeLink : public AccountLink {
public:
    bool open = false;
    bool connecting = false;
    QString host;
    quint16 port = 0;
    QStringList sent;

    bool isConnected() const override { return open; }
    bool isConnecting() const override { return connecting; }
    void connectTo(const QString& h, quint16 p) override
    {
        host = h;
        port = p;
        connecting = true;
    }
    bool send(const QString& text) override
    {
        if (!open)
            return false;
        sent << text;
        return true;
    }
    void accept()
    {
        connecting = false;
        open = true;
        emit connected();
    }
    void serverCloses()
    {
        open = false;
        emit closed();
    }
};

struct Dialog : AccountFixture<FakeLink> {
    explicit Dialog(const QString& hostSetting = {}) : AccountFixture({"fibs.example", "clone.example"}, hostSetting) {}
    void server(const QString& text) { emit link.received(text); }
    // The account typed, connected, and the conversation stepped up to the second
    // password sent.
    void signUpToTheSecondPassword()
    {
        typeAccount();
        button("cmdCreate")->click();
        link.accept();
        for (const char* text : {"login: ", "ONE USERNAME", "Your name will be", "Please give your password",
                                 "Please retype"}) {
            server(text);
            dialog.stepNow();
        }
    }
};

const QString timeoutText = QStringLiteral(
    "There was a problem creating a new account..please try to login with the new username if it doesn't work try "
    "restart and try again. ");

} // namespace

TEST(AccountDialog, SignsUpThroughTheWholeConversation)
{
    Dialog d;
    d.typeAccount();
    QTest::mouseClick(d.button("cmdCreate"), Qt::LeftButton);
    EXPECT_EQ(d.link.host, "fibs.example");
    EXPECT_EQ(d.link.port, 4321);
    d.link.accept();
    EXPECT_EQ(d.status(), "Connected..");
    EXPECT_TRUE(d.dialog.isStepping());

    struct Step {
        const char* server;
        QStringList sent;
        const char* status;
    };
    const Step steps[] = {
        {"Welcome to FIBS\r\nlogin: ", {"guest"}, "Creating Username.."},
        {"... type in ONE USERNAME ...\r\n", {"name Zelda"}, "Creating Username.."},
        {"Your name will be Zelda\r\n", {}, "Creating Username.."},
        {"Please give your password: ", {"pass99"}, "Sending password.."},
        {"Please retype your password: ", {"pass99"}, "Sending password.."},
        {"You are registered.\r\n", {"set boardstyle 3 "}, "Sending settings.."},
        {"", {"bye "}, "The account Zelda is made. Log in with it."},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.server);
        d.link.sent.clear();
        d.server(s.server);
        d.dialog.stepNow();
        EXPECT_EQ(d.link.sent, s.sent);
        EXPECT_EQ(d.status(), s.status);
    }
    EXPECT_FALSE(d.dialog.isStepping());
    EXPECT_EQ(d.login.shown, 1);
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_FALSE(d.settings.prfFirstTimer);
    EXPECT_EQ(d.store.values.value("brenvoke/Preferences/username"), "Zelda");
    EXPECT_EQ(d.store.values.value("brenvoke/Preferences/remember"), "True");
    EXPECT_FALSE(d.store.values.contains("brenvoke/Preferences/password")) << "the password goes to the keyring only";
    EXPECT_EQ(d.keyring.secrets.value("Zelda"), "pass99");
}

TEST(AccountDialog, NameTakenThenASecondName)
{
    Dialog d;
    d.typeAccount();
    d.dialog.findChild<QPushButton*>("cmdCreate")->click();
    d.link.accept();
    d.server("login: ");
    d.dialog.stepNow();
    d.server("Type in ONE USERNAME");
    d.dialog.stepNow();
    d.server("** Please use another name. Your name will be bad");
    d.dialog.stepNow();
    EXPECT_EQ(d.reporter.messages, QStringList{"The user name Zelda is already taken."});
    EXPECT_EQ(d.status(), "type another username");
    EXPECT_FALSE(d.dialog.isStepping());
    EXPECT_TRUE(d.box("txtUsername")->text().isEmpty());
    EXPECT_FALSE(d.button("cmdCreate")->isEnabled());
    const int ticksSoFar = d.dialog.conversation().ticks();

    d.box("txtUsername")->setText("Zeldina");
    ASSERT_TRUE(d.button("cmdCreate")->isEnabled());
    d.link.sent.clear();
    d.button("cmdCreate")->click();
    EXPECT_EQ(d.status(), "Please wait...");
    EXPECT_TRUE(d.dialog.isStepping());
    d.dialog.stepNow();
    EXPECT_EQ(d.link.sent, QStringList{"name Zeldina"}) << "sent at the first tick";
    d.server("Your name will be Zeldina. Please give your password: ");
    d.dialog.stepNow();
    d.dialog.stepNow();
    EXPECT_EQ(d.link.sent, (QStringList{"name Zeldina", "pass99"}));
    EXPECT_EQ(d.dialog.conversation().ticks(), ticksSoFar + 3) << "ticks count on across attempts";
}

TEST(AccountDialog, ASilentServerTimesOutAfterTwelveIdleTicks)
{
    Dialog d;
    d.typeAccount();
    d.button("cmdCreate")->click();
    d.link.accept();
    for (int i = 0; i < AccountConversation::maxIdleTicks; ++i)
        d.dialog.stepNow();
    EXPECT_TRUE(d.reporter.messages.isEmpty());
    EXPECT_TRUE(d.dialog.isVisible());
    d.dialog.stepNow();
    EXPECT_EQ(d.reporter.messages, QStringList{timeoutText});
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_FALSE(d.dialog.isStepping());
    EXPECT_TRUE(d.link.sent.isEmpty());

    // Opening the dialog again starts afresh.
    d.dialog.show();
    EXPECT_EQ(d.dialog.conversation().ticks(), 0);
    EXPECT_EQ(d.dialog.conversation().step(), 0);
}

TEST(AccountDialog, ServerClosingMidWayIsReportedAndCreateStartsAgain)
{
    Dialog d;
    d.typeAccount();
    d.button("cmdCreate")->click();
    d.link.accept();
    d.server("login: ");
    d.dialog.stepNow();
    d.link.serverCloses();
    EXPECT_EQ(d.status(), "The connection to the server was lost. Press Create to try again.");
    EXPECT_FALSE(d.dialog.isStepping());

    d.link.host.clear();
    d.button("cmdCreate")->click();
    EXPECT_EQ(d.link.host, "fibs.example");
    d.button("cmdCreate")->click();
    EXPECT_EQ(d.status(), "Still connecting to the server..");
    d.link.accept();
    EXPECT_EQ(d.dialog.conversation().step(), 0);
    d.link.sent.clear();
    d.server("login: ");
    d.dialog.stepNow();
    EXPECT_EQ(d.link.sent, QStringList{"guest"});
}

// A server may close the connection as soon as it has registered the account (while
// the dialog still waits to send the board style, or while the keyring's alert is
// open): the account is made, and the dialog says so and hands over to the login.
TEST(AccountDialog, ServerClosingOnceRegisteredStillMakesTheAccount)
{
    const struct {
        const char* when;
        int ticksAfterRegistered;   // steps run between "You are registered" and the close
        bool keyring;
        QStringList sent;           // after the second password
    } cases[] = {{"before the board style", 0, true, {}},
                 {"before the goodbye", 1, true, {"set boardstyle 3 "}},
                 {"after the goodbye, during the keyring's alert", 2, false, {"set boardstyle 3 ", "bye "}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Dialog d;
        d.keyring.available = c.keyring;
        d.signUpToTheSecondPassword();
        d.link.sent.clear();
        d.server("You are registered.\r\n");
        for (int i = 0; i < c.ticksAfterRegistered; ++i)
            d.dialog.stepNow();
        d.link.serverCloses();
        EXPECT_EQ(d.status(), "The account Zelda is made. Log in with it.");
        EXPECT_EQ(d.link.sent, c.sent);
        EXPECT_EQ(d.login.shown, 1);
        EXPECT_FALSE(d.dialog.isStepping());
        EXPECT_FALSE(d.dialog.isVisible());
        EXPECT_FALSE(d.settings.prfFirstTimer);
        EXPECT_EQ(d.store.values.value("brenvoke/Preferences/username"), "Zelda");
        EXPECT_EQ(d.keyring.secrets.value("Zelda"), c.keyring ? "pass99" : "");
        EXPECT_EQ(d.reporter.messages.size(), c.keyring ? 0 : 1);
        EXPECT_EQ(d.settings.prfHost, "fibs.example");   // the login opens on it
        d.dialog.stepNow();   // a tick already queued changes nothing
        EXPECT_EQ(d.login.shown, 1);
    }
}

// Closing before the server has registered the account is still a lost connection.
TEST(AccountDialog, ServerClosingAfterThePasswordsButBeforeRegisteringIsReported)
{
    Dialog d;
    d.signUpToTheSecondPassword();
    d.link.serverCloses();
    EXPECT_EQ(d.status(), "The connection to the server was lost. Press Create to try again.");
    EXPECT_EQ(d.login.shown, 0);
    EXPECT_TRUE(d.keyring.secrets.isEmpty());
}

TEST(AccountDialog, TheHostOfferedIsTheOneLastUsed)
{
    for (const char* host : {"127.0.0.1", "clone.example"}) {
        SCOPED_TRACE(host);
        Dialog d(host);
        d.typeAccount();
        d.button("cmdCreate")->click();
        EXPECT_EQ(d.link.host, host);
    }
    Dialog d;
    d.typeAccount();
    d.button("cmdCreate")->click();
    EXPECT_EQ(d.link.host, "fibs.example");
}

TEST(AccountDialog, AFailedConnectIsReported)
{
    Dialog d;
    d.typeAccount();
    d.button("cmdCreate")->click();
    d.link.connecting = false;
    emit d.link.failed("Host not found");
    EXPECT_EQ(d.status(), "The connection failed: Host not found");
}

TEST(AccountDialog, TypingFiltersAndTheCreateRule)
{
    struct Typed {
        const char* name;
        const char* password;
        const char* nameShown;
        const char* passwordShown;
        bool createEnabled;
    };
    const Typed typed[] = {
        {"Zel da", "pass", "Zelda", "pass", true},
        {"Zel3_a", "p,a.s!s9", "Zel_a", "pass9", true},
        {"Zel", "password", "Zel", "password", false},
        {"Zelda", "abc", "Zelda", "abc", false},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.name);
        Dialog d;
        QTest::keyClicks(d.box("txtUsername"), t.name);
        QTest::keyClicks(d.box("txtPassword"), t.password);
        EXPECT_EQ(d.box("txtUsername")->text(), t.nameShown);
        EXPECT_EQ(d.box("txtPassword")->text(), t.passwordShown);
        EXPECT_EQ(d.button("cmdCreate")->isEnabled(), t.createEnabled);
    }
    Dialog d;
    d.typeAccount("Zelda", "pass");
    ASSERT_TRUE(d.button("cmdCreate")->isEnabled());
    QTest::keyClick(d.box("txtPassword"), Qt::Key_Backspace);
    EXPECT_EQ(d.box("txtPassword")->text(), "pas");
    EXPECT_FALSE(d.button("cmdCreate")->isEnabled());
}

TEST(AccountDialog, AlreadyHaveAnAccountMovesTheOldPasswordIntoTheKeyring)
{
    Dialog d;
    d.store.values.insert("Dravik/Preferences/username", "Oldie");
    d.store.values.insert("Dravik/Preferences/password", "oldpw");
    d.button("cmdExit")->click();
    EXPECT_FALSE(d.settings.prfFirstTimer);
    EXPECT_EQ(d.store.values.value("brenvoke/Preferences/username"), "Oldie");
    EXPECT_EQ(d.store.values.value("brenvoke/Preferences/remember"), "True");
    EXPECT_FALSE(d.store.values.contains("brenvoke/Preferences/password"));
    EXPECT_EQ(d.keyring.secrets.value("Oldie"), "oldpw");
    EXPECT_EQ(d.store.values.value("Dravik/Preferences/password"), "");
    EXPECT_EQ(d.login.shown, 1);
    EXPECT_FALSE(d.dialog.isVisible());
}

TEST(AccountStore, ImportWithoutAnOldNameWritesNothing)
{
    FakeSettingsStore store;
    FakeSecretStore keyring;
    EXPECT_TRUE(importOldLoginSettings(store, keyring));
    EXPECT_TRUE(store.values.isEmpty());
    EXPECT_TRUE(keyring.secrets.isEmpty());
}

TEST(AccountStore, AKeyringThatRefusesLeavesTheOldPasswordWhereItWas)
{
    FakeSettingsStore store;
    FakeSecretStore keyring;
    keyring.available = false;
    store.values.insert("Dravik/Preferences/username", "Oldie");
    store.values.insert("Dravik/Preferences/password", "oldpw");
    EXPECT_FALSE(importOldLoginSettings(store, keyring));
    EXPECT_EQ(store.values.value("Dravik/Preferences/password"), "oldpw");
    EXPECT_EQ(store.values.value("brenvoke/Preferences/username"), "Oldie");
}

TEST(AccountConversation, CollectedTextStaysBounded)
{
    struct NoDoors : AccountUi {
        void send(const QString&) override {}
        void setStatus(const QString&) override {}
        void message(const QString&) override {}
        void stopSteps() override {}
        void askForAnotherName() override {}
        void finished() override {}
        void giveUp() override {}
    } doors;
    AccountConversation c(doors);
    const QString chunk(1000, QLatin1Char('x'));
    for (int i = 0; i < 100; ++i)
        c.received(chunk);
    c.received(QStringLiteral("login: "));
    EXPECT_LE(c.collected().size(), AccountConversation::maxCollected);
    c.tick();
    EXPECT_EQ(c.step(), 1) << "the tail keeps the awaited text";
}

TEST(AccountDialog, AKeyringThatRefusesTheNewPasswordIsReported)
{
    Dialog d;
    d.keyring.available = false;
    d.typeAccount();
    d.button("cmdCreate")->click();
    d.link.accept();
    for (const char* text : {"login: ", "ONE USERNAME", "Your name will be", "Please give your password",
                             "Please retype", "You are registered", ""}) {
        d.server(text);
        d.dialog.stepNow();
    }
    EXPECT_EQ(d.reporter.messages,
              QStringList{"The password could not be stored in the keyring; type it in the login dialog."});
    EXPECT_EQ(d.store.values.value("brenvoke/Preferences/username"), "Zelda");
    EXPECT_FALSE(d.store.values.contains("brenvoke/Preferences/password"));
    EXPECT_EQ(d.login.shown, 1);
}
