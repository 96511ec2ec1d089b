#include "board_fixture.h"
#include "display/board_widget.h"

#include <QSignalSpy>
#include <QTest>

namespace {

class BoardWidgetTest : public BoardFixture {};

} // namespace

TEST_F(BoardWidgetTest, TwoScreensShowTheSamePicture)
{
    BoardWidget main(display);
    BoardWidget fullScreen(display);
    main.show();
    fullScreen.show();
    place(game.blackCheckers, {{6, 5}, {8, 3}});
    place(game.whiteCheckers, {{19, 5}, {place::WhiteTray, 4}});
    game.die1 = 6;
    game.die2 = 1;
    display.showMiddleGameboard();
    display.showDice(BoardSide::White);

    EXPECT_EQ(main.size(), QSize(fixture::kBoardWidth, fixture::kBoardHeight));
    const QImage a = main.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage b = fullScreen.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(a, display.shownImage());
    EXPECT_EQ(a, b);
    EXPECT_EQ(QColor(a.pixel(at(6, 5).x + 10, at(6, 5).y + 10)), fixture::kBlackChecker);
}

TEST_F(BoardWidgetTest, PressesAreHandedOnAsWhatLiesUnderThePointer)
{
    BoardWidget board(display);
    board.show();
    place(game.blackCheckers, {{6, 5}});
    display.showMiddleGameboard();
    const QPoint onSix(at(6, 5).x + 10, at(6, 5).y + 10);
    QList<BoardPress> presses;
    QObject::connect(&board, &BoardWidget::pressed, &board, [&](const BoardPress& p) { presses << p; });
    QTest::mouseClick(&board, Qt::RightButton, Qt::ShiftModifier, onSix);
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    ASSERT_EQ(presses.size(), 2);
    EXPECT_EQ(presses[0].button, BoardPress::Right);
    EXPECT_EQ(presses[0].checkerPlaces, QList<int>{6});
    EXPECT_EQ(presses[0].rightHalf, display.pressAt(Qt::RightButton, onSix).rightHalf);
    EXPECT_EQ(presses[1].button, BoardPress::Left);
    EXPECT_TRUE(presses[1].checkerPlaces.isEmpty());
    EXPECT_FALSE(presses[1].rightHalf);
}

TEST_F(BoardWidgetTest, ScreenLeavesTheDisplayWhenDestroyed)
{
    {
        BoardWidget board(display);
        board.show();
    }
    display.showMiddleGameboard();   // must not reach the destroyed widget
    SUCCEED();
}
