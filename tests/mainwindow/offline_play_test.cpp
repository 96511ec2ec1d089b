// The offline menu of the real program: the engine is prepared, the invitation window
// asks for the match length, and its Invite button starts the match on the board.
#include "program_fixture.h"
#include <QAction>
#include <QMenu>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using OfflineMenu = ProgramFixture;

TEST_F(OfflineMenu, WithoutTheEngineTheUserIsToldAndNothingOpens)
{
    QAction* menu = window().command(Control::New);
    ASSERT_TRUE(menu->isEnabled());
    menu->trigger();
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_TRUE(reporter.texts()[0].contains("no-gnubg")) << reporter.texts()[0].toStdString();
    EXPECT_EQ(window().findChild<QDialog*>("frmInvite"), nullptr);
    EXPECT_FALSE(game().isBot);
}

TEST_F(OfflineMenu, EscapeEndsSelfPlayOnceTheUserAgrees)
{
    game().selfPlay = true;
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_TRUE(game().selfPlay);
    ASSERT_EQ(reporter.texts().size(), 1);
    reporter.queueAnswer(true);
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(game().selfPlay);
}

struct OfflineMatchOnTheBoard : ProgramFixture {
    OfflineMatchOnTheBoard() { engine = GnubgProcess::Options(); }
};

TEST_F(OfflineMatchOnTheBoard, F3OpensTheOfflineInvitation)
{
    if (!QFileInfo(engine.program).isExecutable())
        GTEST_SKIP() << "no " << engine.program.toStdString();
    EXPECT_EQ(window().command(Control::New)->shortcut(), QKeySequence(Qt::Key_F3));
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QString invitedFor;
    // The invitation window is modal: it is looked at and closed from inside its own loop.
    std::function<void()> look = [&] {
        auto* invite = window().findChild<QDialog*>("frmInvite");
        if (!invite || !invite->isVisible()) {
            QTimer::singleShot(50, look);
            return;
        }
        invitedFor = invite->findChild<QPushButton*>("cmdInvite")->text();
        invite->reject();
    };
    QTimer::singleShot(0, look);
    QTest::keyClick(&window(), Qt::Key_F3);
    EXPECT_EQ(invitedFor, "Invite") << reporter.texts().join("|").toStdString();
    EXPECT_TRUE(game().isBot);
    EXPECT_EQ(window().label(WindowLabel::Player2)->text(), "GnuBG");
}

TEST_F(OfflineMatchOnTheBoard, TheNewGameButtonStartsAMatchAgainstTheEngine)
{
    if (!QFileInfo(engine.program).isExecutable())
        GTEST_SKIP() << "no " << engine.program.toStdString();
    QToolButton* newGame = window().button(Control::NewGameButton);
    ASSERT_TRUE(newGame->isEnabled());
    bool invited = false;
    // The invitation window is modal: it is answered from inside its own loop.
    std::function<void()> answer = [&] {
        auto* invite = window().findChild<QDialog*>("frmInvite");
        if (!invite || !invite->isVisible()) {
            QTimer::singleShot(50, answer);
            return;
        }
        invited = true;
        invite->findChild<QPushButton*>("cmdInvite")->click();
    };
    QTimer::singleShot(0, answer);
    // No game has just ended: the button asks first.
    reporter.queueAnswer(true);
    newGame->click();

    ASSERT_TRUE(invited) << reporter.texts().join("|").toStdString();
    EXPECT_TRUE(game().isBot);
    EXPECT_EQ(window().label(WindowLabel::Player1)->text(), "You");
    EXPECT_EQ(window().label(WindowLabel::Player2)->text(), "GnuBG");
    // The opening roll went through the line dispatcher onto the board and into the log.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().die1 > 0 || game().ismyTurn; }, 20000));
    EXPECT_FALSE(state().matchLines.gameLog.isEmpty());
    EXPECT_EQ(reporter.texts(), QStringList{"Do you want to start a new match?"});

    // The user's turn: a press on one of the local side's checkers moves it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().ismyTurn && game().die1 > 0; }, 20000));
    QWidget* board = window().findChild<QWidget*>("BoardShow");
    const BoardDisplay& display = program->board().display();
    const int half = display.checkerWidth() / 2;
    for (const CheckerRecord& c : game().blackCheckers) {
        if (game().movesMade > 0)
            break;
        QTest::mousePress(board, Qt::LeftButton, {}, display.placeOf(c) + QPoint(half, half));
    }
    EXPECT_EQ(game().movesMade, 1);
    EXPECT_TRUE(window().button(Control::UndoButton)->isEnabled());

    // A stray click on the button in the middle of the match: "No" keeps the match, its
    // lines and the move entered.
    const QStringList logged = state().matchLines.gameLog;
    reporter.clear();
    bool invitedAgain = false;
    // An invitation window opened after all would be modal: closed from inside its loop.
    QTimer::singleShot(500, [&] {
        auto* invite = window().findChild<QDialog*>("frmInvite");
        if (invite && invite->isVisible()) {
            invitedAgain = true;
            invite->reject();
        }
    });
    reporter.queueAnswer(false);
    newGame->click();
    QTest::qWait(700);
    EXPECT_FALSE(invitedAgain);
    ASSERT_EQ(reporter.entries().size(), 1);
    EXPECT_EQ(reporter.entries()[0].text, "Do you want to start a new match?");
    EXPECT_EQ(reporter.entries()[0].title, "New Match..");
    EXPECT_EQ(state().matchLines.gameLog, logged);
    EXPECT_TRUE(game().isPlaying);
    EXPECT_EQ(game().movesMade, 1);
    // The Action menu's Undo is the button's action: on with it, and it takes the move back.
    QAction* undo = window().command(Control::Undo);
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(window().findChild<QMenu*>("mnuAction")->actions().contains(undo));
    EXPECT_EQ(undo->text(), "Undo");
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(game().blackCheckers, game().blackTurnStart);
}

}
