// The game play wired into the main window: board lines reach the model, the drawn
// board and the labels; the board, the lower panel and the buttons reach the game.
#include "listening_server.h"
#include "program_fixture.h"
#include "support/fake_fibs_server.h"
#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// Each test gets a fresh program and window from ProgramFixture. `server` stays null until
// goOnline() runs, so only tests that call goOnline() may call sent(), which returns the lines the
// server recorded in the order they were sent.
struct GameOnTheBoard : ProgramFixture {
    std::unique_ptr<ListeningServer> server;
    void goOnline()
    {
        server = std::make_unique<ListeningServer>(*program);
        ASSERT_TRUE(server->open());
    }
    QStringList sent() { return server->sentSoFar(); }
    QWidget* boardShow() { return window().findChild<QWidget*>("BoardShow"); }
};

TEST_F(GameOnTheBoard, ABoardLineFillsTheModelAndTheLabels)
{
    // The board is grabbed before the board line arrives, so the later comparison proves that the
    // line itself changed the drawn pixels.
    const QImage before = boardShow()->grab().toImage();
    game().gameInit = true;   // as a new game or connection sets it
    program->match().processBoardOutput(QString::fromLatin1(fibs::boardLine("alice", "bob")));

    // 5 + 3 + 5 + 2 = 15 checkers on points 6, 8, 13 and 24: the backgammon starting position,
    // read out of the board line.
    EXPECT_EQ(blackOn(6), 5);
    EXPECT_EQ(blackOn(8), 3);
    EXPECT_EQ(blackOn(13), 5);
    EXPECT_EQ(blackOn(24), 2);
    EXPECT_EQ(window().label(WindowLabel::Player2)->text(), "bob");
    EXPECT_EQ(window().label(WindowLabel::Match)->text(), "3");
    // The checkers are drawn on the board's screen.
    EXPECT_NE(boardShow()->grab().toImage(), before);
}

TEST_F(GameOnTheBoard, APressOnTheBoardsRightHalfRollsOnline)
{
    goOnline();
    program->match().processBoardOutput(QString::fromLatin1(fibs::boardLine("alice", "bob")));
    GameState& gs = game();
    gs.ismyTurn = true;
    gs.isPlaying = true;
    gs.die1 = gs.die2 = 0;
    QWidget* board = boardShow();
    // A point at three quarters of the width and a fifth of the height lies in the board's right
    // half. With the player's turn, a game in play and both dice at zero, nothing has been rolled
    // yet, so the press sends "roll ".
    QTest::mousePress(board, Qt::LeftButton, {}, QPoint(board->width() * 3 / 4, board->height() / 5));
    EXPECT_EQ(sent(), QStringList{"roll "});
}

TEST_F(GameOnTheBoard, TheLowerPanelAndTheAcceptButtonReachTheGame)
{
    goOnline();
    QWidget* lower = window().findChild<QWidget*>("Picture2");
    // The click near the lower-left corner of the lower panel is what sends the first "roll " in
    // the expected list.
    QTest::mouseClick(lower, Qt::LeftButton, {}, QPoint(5, lower->height() - 5));
    // The button is enabled by hand here. After one click it sends "accept " and disables itself.
    window().setCommandEnabled(Control::AcceptButton, true);
    window().button(Control::AcceptButton)->click();
    EXPECT_EQ(sent(), (QStringList{"roll ", "accept "}));
    EXPECT_FALSE(window().button(Control::AcceptButton)->isEnabled());
}

TEST_F(GameOnTheBoard, TheStatusBlinksWhileTheGameAsks)
{
    Match& match = program->match();
    match.showStatus(QStringLiteral("DOUBLE, TAKE"));
    QLabel* status = window().label(WindowLabel::Status);
    const QImage shown = status->grab().toImage();
    match.change(MatchChange::StatusBlinks);
    ASSERT_TRUE(match.isStatusBlinking());
    // The blink blanks what the eye sees; the text a screen reader reads stays the advice.
    match.statusBlink();
    EXPECT_NE(status->grab().toImage(), shown);
    EXPECT_EQ(status->text(), "DOUBLE, TAKE");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name), "DOUBLE, TAKE");
    match.statusBlink();
    EXPECT_EQ(status->grab().toImage(), shown);
    EXPECT_EQ(status->text(), "DOUBLE, TAKE");
    QWidget* lower = window().findChild<QWidget*>("Picture2");
    // A click on the lower panel is the player's answer, and it ends the blinking.
    QTest::mouseClick(lower, Qt::LeftButton, {}, QPoint(5, lower->height() - 5));
    EXPECT_FALSE(match.isStatusBlinking());
}

}

TEST_F(GameOnTheBoard, TheEnginesWinningChancesShowUnderThePipsOnlyWhileThatSettingIsOn)
{
    QLabel* local = window().label(WindowLabel::WinsBlack);
    QLabel* engine = window().label(WindowLabel::WinsWhite);
    ASSERT_TRUE(local && engine);
    // The window must be shown for isVisible() to return true. relayOutLabels() applies the chance
    // setting, so with prfChance off the local label stays hidden.
    window().show();
    window().relayOutLabels();
    EXPECT_FALSE(local->isVisible());

    state().settings.prfChance = true;
    window().relayOutLabels();
    program->gameServices().engineUi().showWinChances("52.34%", "47.66%");
    EXPECT_TRUE(local->isVisible());
    EXPECT_TRUE(engine->isVisible());
    EXPECT_EQ(local->text(), "52.34%");
    EXPECT_EQ(engine->text(), "47.66%");
    // The local chance is laid out lower on screen than the pip count, which gives it a greater y.
    EXPECT_GT(local->y(), window().label(WindowLabel::PipsBlack)->y());
}
