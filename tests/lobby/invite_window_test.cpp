#include "lobby/invite_window.h"
#include "lobby_test_fakes.h"
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

class InviteWindowTest : public ::testing::Test {
protected:
    InviteFixture fx;
    QPointer<InviteWindow> window;

    void SetUp() override { fresh(); }
    // A new window in place of the last one, which a click may have closed.
    void fresh()
    {
        delete window.data();
        window = new InviteWindow(fx.doors(), QStringLiteral("bob"));
        window->show();
    }
    void TearDown() override { delete window.data(); }

    template <class T> T* child(const char* name) const { return window->findChild<T*>(QString::fromLatin1(name)); }
    QPushButton* join() const { return child<QPushButton>("cmdInvite"); }
    QPushButton* watch() const { return child<QPushButton>("cmdWatch"); }
    // A click, and the events that come before its command is sent.
    void clickJoin() const
    {
        QTest::mouseClick(join(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void clickWatch() const { QTest::mouseClick(watch(), Qt::LeftButton); }
    void connect()
    {
        fx.server.online = true;
        fx.server.connected = true;
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(InviteWindowTest, ShowsThePlayer)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Invitation bob"));
    EXPECT_EQ(child<QLabel>("lblInvite")->text(), QStringLiteral(" bob"));
    EXPECT_EQ(child<QCheckBox>("chkSelfPlay")->text(), QStringLiteral("gnubg vs gnubg"));
    EXPECT_EQ(join()->text(), QStringLiteral("Invite"));
}

TEST_F(InviteWindowTest, ThePlayersTextsShowAsWrittenNotAsMarkup)
{
    delete window.data();
    window = new InviteWindow(fx.doors(), QStringLiteral("<h1>BIG</h1>[*]"));
    window->show();
    ASSERT_TRUE(window->windowHandle());
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("Invitation <h1>BIG</h1>[*]"));
    for (const char* name : {"lblInvite", "lblSaved", "lblRating", "lblExper", "lblClient", "lblLocation"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(child<QLabel>(name)->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(child<QLabel>("lblInvite")->text(), QStringLiteral(" <h1>BIG</h1>[*]"));
}

TEST_F(InviteWindowTest, OfflineJoinStartsTheMatchWithTheLength)
{
    fx.game.isBot = true;
    for (bool selfPlay : {false, true}) {
        SCOPED_TRACE(selfPlay);
        fx.feed.lines.clear();
        fx.offline.starts = 0;
        fx.game.isLogging = true;
        fx.game.selfPlay = !selfPlay;
        fresh();
        window->setMatchLength(QStringLiteral("7"));
        child<QCheckBox>("chkSelfPlay")->setChecked(selfPlay);
        clickJoin();
        EXPECT_EQ(fx.settings.prfLastMatchLength, 7);
        // The engine's match starts once, right after the join line, over the length
        // and the self play chosen; the game starts the match itself, so its log is on
        // from the join line, as in the whole program.
        ASSERT_EQ(fx.offline.starts, 1);
        EXPECT_EQ(fx.offline.linesAtStart, QStringList{"** Player GnuBG has joined you for a 7 point match."});
        EXPECT_EQ(fx.feed.lines.mid(0, 2), fx.offline.linesAtStart + QStringList{kEngineGameStarts});
        EXPECT_EQ(fx.offline.atStart.facts.lengthPoints(), 7);
        EXPECT_EQ(fx.offline.atStart.theOldMatchLength, 7);
        EXPECT_TRUE(fx.offline.atStart.isLogging);
        EXPECT_EQ(fx.offline.atStart.selfPlay, selfPlay);
        EXPECT_EQ(fx.game.facts.lengthPoints(), 7);
        EXPECT_TRUE(fx.server.sent.isEmpty());
    }
}

TEST_F(InviteWindowTest, OfflineJoinWithoutAPositiveLengthStartsNothing)
{
    fx.game.isBot = true;
    fx.game.facts.length = MatchLength::points(3);
    for (const char* length : {"0", "S", "U", "-3", "x7", "", "40000"}) {
        SCOPED_TRACE(length);
        fresh();
        window->setMatchLength(QString::fromLatin1(length));
        clickJoin();
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        EXPECT_EQ(fx.game.facts.lengthPoints(), 3);
        EXPECT_FALSE(fx.game.isNewMatch);
        EXPECT_TRUE(fx.feed.lines.isEmpty());
        EXPECT_EQ(fx.offline.starts, 0);
    }
}

TEST_F(InviteWindowTest, OnlineJoinSendsTheJoinOrTheResume)
{
    connect();
    const struct {
        const char* length;
        QStringList sent;
        const char* status;
        bool newMatch;
        int oldLength;
    } cases[] = {{"5", {"join bob "}, "Invitation accepted", true, 5},
                 {"S", {"join bob", "roll "}, "Click Refresh or Roll if it stalls", false, 0},
                 {" S ", {"join bob", "roll "}, "Click Refresh or Roll if it stalls", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        fx.server.sent.clear();
        fx.game = GameState{};
        fx.game.isWatching = true;
        fresh();
        window->makeAnswer();
        window->setMatchLength(QString::fromLatin1(c.length));
        clickJoin();
        EXPECT_EQ(fx.server.sent, c.sent);
        EXPECT_EQ(fx.game.facts.status, QString::fromLatin1(c.status));
        // The server's line that starts the match, a resumed one too, makes it played.
        EXPECT_FALSE(fx.game.isPlaying);
        EXPECT_EQ(fx.game.isNewMatch, c.newMatch);
        EXPECT_FALSE(fx.game.isWatching);
        EXPECT_EQ(fx.game.theOldMatchLength, c.oldLength);
        EXPECT_EQ(fx.game.tokenPlayer, QStringLiteral("bob"));
        EXPECT_TRUE(fx.feed.lines.isEmpty());
        EXPECT_EQ(fx.offline.starts, 0);
    }
}

TEST_F(InviteWindowTest, OnlineInviteSendsTheLengthTheResumeOrAnUnlimitedMatch)
{
    connect();
    const struct {
        const char* length;
        QStringList sent;
        int readyMarks;
    } cases[] = {{"5", {"invite bob 5"}, 1},
                 {" 11 ", {"invite bob 11"}, 1},
                 // The saved match's lines are loaded before the server is asked.
                 {"S", {"(load dropped bob)", "invite bob "}, 1},
                 {"U", {"invite bob unlimited "}, 1},
                 {"0", {}, 0},
                 {"-2", {}, 0},
                 {"x", {}, 0},
                 {"40000", {}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        fx.server.sent.clear();
        fx.readyMarks = 0;
        fresh();
        window->setMatchLength(QString::fromLatin1(c.length));
        clickJoin();
        EXPECT_EQ(fx.server.sent, c.sent);
        EXPECT_EQ(fx.readyMarks, c.readyMarks);
        flushDeletes();
        EXPECT_TRUE(window.isNull());
    }
}

TEST_F(InviteWindowTest, OfflineEnterStartsTheMatch)
{
    fx.game.isBot = true;
    window->setMatchLength(QStringLiteral("3"));
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activate);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(fx.offline.starts, 1);
    EXPECT_EQ(fx.game.facts.lengthPoints(), 3);
}

TEST_F(InviteWindowTest, ALateActivationOfTheHiddenWindowLeavesTheSelfPlayMatchAlone)
{
    fx.game.isBot = true;
    window->setMatchLength(QStringLiteral("7"));
    child<QCheckBox>("chkSelfPlay")->setChecked(true);
    // The match plays inside the click, and its waits let window events in: the
    // window's own activation among them, late.
    bool selfPlayAfter = false;
    fx.offline.whilePlaying = [&] {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
        selfPlayAfter = fx.game.selfPlay;
    };
    clickJoin();
    ASSERT_EQ(fx.offline.starts, 1);
    EXPECT_TRUE(selfPlayAfter);
}

TEST_F(InviteWindowTest, SelfPlayIsOfferedOnlyOffline)
{
    EXPECT_TRUE(child<QCheckBox>("chkSelfPlay")->isEnabled());
    fx.server.online = true;
    fresh();
    EXPECT_FALSE(child<QCheckBox>("chkSelfPlay")->isEnabled());
}

TEST_F(InviteWindowTest, NothingGoesOutWhileOnlineButNotConnected)
{
    fx.server.online = true;
    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        fresh();
        if (answer)
            window->makeAnswer();
        window->setMatchLength(QStringLiteral("5"));
        clickJoin();
        EXPECT_TRUE(fx.server.sent.isEmpty());
        EXPECT_EQ(fx.offline.starts, 0);
    }
}

TEST_F(InviteWindowTest, QuickButtonsInviteWithTheirLength)
{
    connect();
    for (const char* length : {"3", "5", "7"}) {
        SCOPED_TRACE(length);
        fx.server.sent.clear();
        fresh();
        window->makeOwnInvitation(false);
        QTest::mouseClick(child<QPushButton>((std::string("cmd") + length).c_str()), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(fx.server.sent, QStringList{QStringLiteral("invite bob ") + QLatin1String(length)});
        EXPECT_EQ(fx.game.theOldMatchLength, QString::fromLatin1(length).toInt());
    }
}

TEST_F(InviteWindowTest, WatchSendsOnlyWhenConnected)
{
    fx.server.online = true;
    clickWatch();
    EXPECT_TRUE(fx.server.sent.isEmpty());
    flushDeletes();
    EXPECT_TRUE(window.isNull());

    connect();
    fresh();
    clickWatch();
    EXPECT_EQ(fx.server.sent, QStringList{"watch bob"});
}

TEST_F(InviteWindowTest, AutoInvitePutsThePlayerOnTheList)
{
    connect();
    const struct {
        const char* length;
        int oldLength;
    } cases[] = {{"5", 5}, {"S", 0}, {"U", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        fx.autoInvites.clear();
        fx.game.theOldMatchLength = 0;
        fresh();
        window->makeOwnInvitation(true);
        ASSERT_EQ(join()->text(), QStringLiteral("Auto Invite"));
        window->setMatchLength(QString::fromLatin1(c.length));
        clickJoin();
        EXPECT_EQ(fx.autoInvites, QStringList{QStringLiteral("bob|") + QLatin1String(c.length)});
        EXPECT_EQ(fx.game.facts.status, QStringLiteral("bob will be auto invited when ready"));
        EXPECT_EQ(fx.game.theOldMatchLength, c.oldLength);
        EXPECT_TRUE(fx.server.sent.isEmpty());
    }
}

TEST_F(InviteWindowTest, ARightPressSwitchesBetweenInviteAndAutoInvite)
{
    window->makeOwnInvitation(false);
    QTest::mousePress(join(), Qt::RightButton);
    EXPECT_EQ(join()->text(), QStringLiteral("Auto Invite"));
    QTest::mouseRelease(join(), Qt::RightButton);
    QTest::mousePress(join(), Qt::RightButton);
    EXPECT_EQ(join()->text(), QStringLiteral("Invite"));

    fresh();
    window->makeAnswer();
    QTest::mousePress(join(), Qt::RightButton);
    EXPECT_EQ(join()->text(), QStringLiteral("Join"));
}

TEST_F(InviteWindowTest, AKeyBeforeTheMousePressLeavesTheWindowAsItIs)
{
    connect();
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        fresh();
        if (answer)
            window->makeAnswer();
        join()->setFocus();
        QTest::keyClick(join(), Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(fx.server.sent.isEmpty());
    }
}

TEST_F(InviteWindowTest, AWindowClosedBeforeItsCommandGoesOutSendsNothing)
{
    connect();
    window->setMatchLength(QStringLiteral("5"));
    QTest::mouseClick(join(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    delete window.data();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fx.server.sent.isEmpty());
}

TEST_F(InviteWindowTest, JoinWithoutAMousePressActsWhilePlayingTheEngine)
{
    fx.game.isBot = true;
    window->setMatchLength(QStringLiteral("3"));
    join()->click();
    EXPECT_EQ(fx.offline.starts, 1);
}

TEST_F(InviteWindowTest, AnsweringClosesTheWindow)
{
    window->makeAnswer();
    int answered = 0;
    QObject::connect(window, &InviteWindow::answered, [&answered] { ++answered; });
    clickJoin();
    flushDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(answered, 1);
}

TEST_F(InviteWindowTest, DeclineTellsTheStatusLineAndSendsNothing)
{
    fx.server.online = true;
    fx.server.connected = true;
    window->makeAnswer();
    int answered = 0;
    QObject::connect(window, &InviteWindow::answered, [&answered] { ++answered; });
    clickWatch();
    EXPECT_EQ(fx.game.facts.status, QStringLiteral("You declined the invitation"));
    EXPECT_TRUE(fx.server.sent.isEmpty());
    EXPECT_EQ(answered, 1);
    flushDeletes();
    EXPECT_TRUE(window.isNull());
}

// A screen reader presses a button through its accessible action, with no mouse and
// no key: Join, Decline and the quick buttons answer it as they answer a click.
TEST_F(InviteWindowTest, AScreenReadersPressActsAsAClick)
{
    connect();
    const struct {
        bool answer;
        const char* button;
        QStringList sent;
        const char* status;
    } cases[] = {{true, "cmdInvite", {"join bob "}, "Invitation accepted"},
                 {true, "cmdWatch", {}, "You declined the invitation"},
                 {false, "cmd3", {"invite bob 3"}, ""},
                 {false, "cmdInvite", {"invite bob 5"}, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.answer ? " answering" : " inviting"));
        fx.server.sent.clear();
        fx.game.facts.status.clear();
        fresh();
        if (c.answer)
            window->makeAnswer();
        else
            window->makeOwnInvitation(false);
        window->setMatchLength(QStringLiteral("5"));
        QAccessibleInterface* pressed = QAccessible::queryAccessibleInterface(child<QPushButton>(c.button));
        ASSERT_NE(pressed, nullptr);
        ASSERT_NE(pressed->actionInterface(), nullptr);
        pressed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull() || !window->isVisible(); }, 10000));
        QCoreApplication::processEvents();
        EXPECT_EQ(fx.server.sent, c.sent);
        EXPECT_EQ(fx.game.facts.status, QString::fromLatin1(c.status));
    }
}

// Space on a focused button answers once the window has been the active one a moment
// and nothing was typed into it a moment before; a key that may still be typing meant
// for another box is dropped, and Enter never answers online.
TEST_F(InviteWindowTest, SpaceOnAFocusedButtonActsOnceTheKeyboardIsQuiet)
{
    connect();
    constexpr qint64 quiet = InviteWindow::kKeyboardQuietMs;
    const struct {
        const char* what;
        bool activated;
        std::optional<Qt::Key> before;   // a key sent to the button a little before
        qint64 beforeAt;
        qint64 spaceAt;
        Qt::Key key;
        bool acts;
    } cases[] = {
        {"at once after the window came up", true, {}, 0, quiet / 4, Qt::Key_Space, false},
        {"a moment after", true, {}, 0, quiet, Qt::Key_Space, true},
        {"while typing on", true, Qt::Key_S, quiet, quiet + quiet / 4, Qt::Key_Space, false},
        {"a moment after typing stopped", true, Qt::Key_S, quiet, 2 * quiet, Qt::Key_Space, true},
        {"after a dropped space", true, Qt::Key_Space, quiet / 2, quiet + quiet / 4, Qt::Key_Space, false},
        {"moving about is not typing", true, Qt::Key_Tab, quiet, quiet + quiet / 4, Qt::Key_Space, true},
        {"in a window never made active", false, {}, 0, 2 * quiet, Qt::Key_Space, false},
        {"Enter", true, {}, 0, 2 * quiet, Qt::Key_Return, false},
    };
    for (const char* button : {"cmdInvite", "cmdWatch", "cmd3"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(button) + ": " + c.what);
            fx.server.sent.clear();
            fx.game.facts.status.clear();
            fresh();
            if (QLatin1String(button) == QLatin1String("cmd3"))
                window->makeOwnInvitation(false);
            else
                window->makeAnswer();
            window->setMatchLength(QStringLiteral("5"));
            QCoreApplication::processEvents();   // the window system's own activation first
            QPushButton* pressed = child<QPushButton>(button);
            fx.nowMs = 0;
            QEvent settle(c.activated ? QEvent::WindowActivate : QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(window, &settle);
            pressed->setFocus();
            if (c.before) {
                fx.nowMs = c.beforeAt;
                QTest::keyClick(pressed, *c.before);
            }
            fx.nowMs = c.spaceAt;
            QTest::keyClick(pressed, c.key);
            QCoreApplication::processEvents();
            const bool acted = window.isNull() || !window->isVisible();
            EXPECT_EQ(acted, c.acts);
            EXPECT_EQ(!fx.server.sent.isEmpty() || !fx.game.facts.status.isEmpty(), c.acts);
        }
    }
}

TEST_F(InviteWindowTest, LengthTextIsAdjusted)
{
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {{"7", " 7"}, {"11", "11"}, {"S", "S"}, {" 3", " 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        window->setMatchLength(QString::fromLatin1(c.given));
        EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QString::fromLatin1(c.shown));
    }
}

TEST_F(InviteWindowTest, ActivationEndsSelfPlay)
{
    fx.game.selfPlay = true;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activate);
    EXPECT_FALSE(fx.game.selfPlay);
}

TEST_F(InviteWindowTest, ResumeOnlyOffersTheSavedMatch)
{
    connect();
    window->makeAnswer();
    window->makeResumeOnly();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Warning !! Resume Only"));
    EXPECT_EQ(join()->text(), QStringLiteral("Invite"));
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QStringLiteral("S"));
    clickJoin();
    EXPECT_EQ(fx.server.sent, (QStringList{"(load dropped bob)", "invite bob "}));
}

TEST_F(InviteWindowTest, SavedCountIsHighlightedWhenAsked)
{
    auto* saved = child<QLabel>("lblSaved");
    const QColor plain = saved->palette().color(QPalette::Window);
    window->showSavedCount(QStringLiteral("4"), false);
    EXPECT_EQ(saved->text(), QStringLiteral("4"));
    EXPECT_EQ(saved->palette().color(QPalette::Window), plain);
    window->showSavedCount(QStringLiteral("12"), true);
    EXPECT_EQ(saved->text(), QStringLiteral("12"));
    EXPECT_EQ(saved->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(saved->palette().color(QPalette::WindowText), QColor(Qt::white));
}

} // namespace
