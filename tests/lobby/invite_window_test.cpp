#include "lobby/invite_window.h"
#include "lobby_test_fakes.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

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
    void clickJoin() const { QTest::mouseClick(join(), Qt::LeftButton); }
    void clickWatch() const { QTest::mouseClick(watch(), Qt::LeftButton); }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(InviteWindowTest, ShowsThePlayer)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Invitation bob"));
    EXPECT_EQ(child<QLabel>("lblInvite")->text(), QStringLiteral(" bob"));
    EXPECT_EQ(child<QCheckBox>("chkSelfPlay")->text(), QStringLiteral("gnubg vs gnubg"));
    EXPECT_EQ(join()->text(), QStringLiteral("Invite"));
}

TEST_F(InviteWindowTest, OfflineJoinStartsTheMatchWithTheLength)
{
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
        EXPECT_EQ(fx.game.thematchlength, 7);
        EXPECT_EQ(fx.game.theOldMatchLength, 7);
        EXPECT_EQ(fx.settings.prfLastMatchLength, 7);
        EXPECT_FALSE(fx.game.isLogging);
        EXPECT_EQ(fx.game.selfPlay, selfPlay);
        ASSERT_EQ(fx.offline.starts, 1);
        EXPECT_TRUE(fx.offline.newMatchAtStart);
        EXPECT_EQ(fx.offline.linesAtStart, QStringList{"** Player GnuBG has joined you for a 7 point match."});
        EXPECT_EQ(fx.feed.lines, fx.offline.linesAtStart);
        EXPECT_TRUE(fx.server.sent.isEmpty());
    }
}

TEST_F(InviteWindowTest, OfflineJoinWithoutAPositiveLengthStartsNothing)
{
    fx.game.thematchlength = 3;
    for (const char* length : {"0", "S", "-3", "x7", ""}) {
        SCOPED_TRACE(length);
        fresh();
        window->setMatchLength(QString::fromLatin1(length));
        clickJoin();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(fx.game.thematchlength, 3);
        EXPECT_FALSE(fx.game.isNewMatch);
        EXPECT_TRUE(fx.feed.lines.isEmpty());
        EXPECT_EQ(fx.offline.starts, 0);
    }
}

TEST_F(InviteWindowTest, OnlineJoinSendsTheJoinOrTheResume)
{
    fx.server.online = true;
    fx.server.connected = true;
    const struct {
        const char* length;
        QStringList sent;
    } cases[] = {{"5", {"join bob "}}, {"S", {"join bob", "roll "}}, {" S ", {"join bob", "roll "}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        fx.server.sent.clear();
        fresh();
        window->makeAnswer();
        window->setMatchLength(QString::fromLatin1(c.length));
        clickJoin();
        EXPECT_EQ(fx.server.sent, c.sent);
        EXPECT_TRUE(fx.feed.lines.isEmpty());
        EXPECT_EQ(fx.offline.starts, 0);
    }
}

TEST_F(InviteWindowTest, OnlineJoinSendsNothingWhenDisconnectedOrNotAJoin)
{
    fx.server.online = true;
    window->makeAnswer();
    clickJoin();
    EXPECT_TRUE(fx.server.sent.isEmpty());

    fx.server.connected = true;
    fresh();
    window->makeAnswer();
    window->makeResumeOnly();
    clickJoin();
    EXPECT_TRUE(fx.server.sent.isEmpty());
}

TEST_F(InviteWindowTest, JoinWithoutAMousePressOnlyHidesTheWindow)
{
    fx.server.online = true;
    fx.server.connected = true;
    window->makeAnswer();
    join()->click();
    EXPECT_FALSE(window->isVisible());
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
    EXPECT_EQ(fx.ui.status, QStringLiteral("You declined the invitation"));
    EXPECT_TRUE(fx.server.sent.isEmpty());
    EXPECT_EQ(answered, 1);
    flushDeletes();
    EXPECT_TRUE(window.isNull());
}

TEST_F(InviteWindowTest, DeclineWithoutAMousePressDoesNothing)
{
    window->makeAnswer();
    watch()->click();
    EXPECT_TRUE(fx.ui.status.isEmpty());
    flushDeletes();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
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
    window->makeAnswer();
    window->makeResumeOnly();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Warning !! Resume Only"));
    EXPECT_EQ(join()->text(), QStringLiteral("Invite"));
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QStringLiteral("S"));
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
