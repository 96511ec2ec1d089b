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

TEST_F(BoardWidgetTest, PressesAreHandedOnInBoardPixels)
{
    BoardWidget board(display);
    board.show();
    QSignalSpy spy(&board, &BoardWidget::pressed);
    QTest::mouseClick(&board, Qt::RightButton, Qt::ShiftModifier, QPoint(200, 40));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(spy[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(spy[0][2].toPointF(), QPointF(200, 40));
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
