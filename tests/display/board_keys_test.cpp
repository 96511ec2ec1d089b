// The board from the keyboard: which key is which board key, how the arrow keys pick
// the local side's places, the press each key makes, and the focused board handing
// its keys on and telling the pick in its name.
#include "board_fixture.h"
#include "display/board_keys.h"
#include "display/board_widget.h"

#include <QAccessible>
#include <QTest>

namespace {

using K = BoardKey;

TEST(BoardKeys, EachKeyIsItsBoardKeyAndKeysOfTheMenusAreNone)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<BoardKey> expected;
    } cases[] = {
        {Qt::Key_Right, {}, K::PickNext},   {Qt::Key_Down, {}, K::PickNext},
        {Qt::Key_Left, {}, K::PickBack},    {Qt::Key_Up, {}, K::PickBack},
        {Qt::Key_Home, {}, K::PickFirst},   {Qt::Key_End, {}, K::PickLast},
        {Qt::Key_Return, {}, K::Higher},    {Qt::Key_Enter, Qt::KeypadModifier, K::Higher},
        {Qt::Key_Space, {}, K::Lower},      {Qt::Key_D, {}, K::Dice},
        {Qt::Key_D, Qt::ShiftModifier, K::Dice}, {Qt::Key_C, {}, K::Cube},
        {Qt::Key_R, {}, K::Roll},           {Qt::Key_D, Qt::ControlModifier, std::nullopt},
        {Qt::Key_R, Qt::AltModifier, std::nullopt}, {Qt::Key_Right, Qt::MetaModifier, std::nullopt},
        {Qt::Key_X, {}, std::nullopt},      {Qt::Key_Tab, {}, std::nullopt},
        {Qt::Key_Escape, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers.toInt()).toString().toStdString());
        EXPECT_EQ(boardKeyOf(c.key, c.modifiers), c.expected);
    }
}

CheckerArray checkersOn(std::initializer_list<int> places)
{
    CheckerArray side{};
    std::size_t i = 0;
    for (const int p : places)
        side[i++] = CheckerRecord{int16_t(p), 1};
    return side;
}

TEST(BoardKeys, TheArrowsGoAlongTheWayHomeAndRoundAgain)
{
    // The bar, 24, 13 (twice) and 6; a checker borne off is no place to pick.
    const CheckerArray black = checkersOn({13, place::BlackBar, 6, 24, 13, place::BlackTray});
    EXPECT_EQ(pickablePlaces(black), (QList<int>{place::BlackBar, 24, 13, 6}));
    const struct {
        int from;
        BoardKey key;
        int to;
    } cases[] = {
        {0, K::PickNext, place::BlackBar}, {0, K::PickBack, 6},
        {place::BlackBar, K::PickNext, 24}, {24, K::PickNext, 13}, {6, K::PickNext, place::BlackBar},
        {place::BlackBar, K::PickBack, 6}, {13, K::PickBack, 24},
        // A place the last checker left: the steps go on from where it stands.
        {20, K::PickNext, 13}, {20, K::PickBack, 24}, {1, K::PickNext, place::BlackBar},
        {13, K::PickFirst, place::BlackBar}, {13, K::PickLast, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(nextPick(black, c.from, c.key), c.to);
    }
    EXPECT_EQ(nextPick(checkersOn({place::BlackTray}), 6, K::PickNext), 0);
}

TEST(BoardKeys, EachPressKeyIsThePressOfItsPlace)
{
    const auto higher = pressOfKey(K::Higher, 13, true);
    ASSERT_TRUE(higher);
    EXPECT_EQ(higher->button, BoardPress::Left);
    EXPECT_EQ(higher->checkerPlaces, QList<int>{13});
    EXPECT_FALSE(higher->onDice || higher->onCube || higher->rightHalf);
    const auto lower = pressOfKey(K::Lower, place::BlackBar, true);
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->button, BoardPress::Right);
    EXPECT_EQ(lower->checkerPlaces, QList<int>{place::BlackBar});
    EXPECT_TRUE(pressOfKey(K::Higher, 0, true)->checkerPlaces.isEmpty());

    const auto dice = pressOfKey(K::Dice, 13, true);
    EXPECT_TRUE(dice->onDice && !dice->onCube && !dice->rightHalf && dice->checkerPlaces.isEmpty());
    const auto roll = pressOfKey(K::Roll, 13, true);
    EXPECT_TRUE(roll->rightHalf && !roll->onDice && !roll->onCube && roll->checkerPlaces.isEmpty());
    EXPECT_TRUE(pressOfKey(K::Cube, 13, true)->onCube);
    // The opponent's cube is out of reach, as it is for the mouse.
    EXPECT_FALSE(pressOfKey(K::Cube, 13, false)->onCube);
    for (const BoardKey pick : {K::PickNext, K::PickBack, K::PickFirst, K::PickLast})
        EXPECT_FALSE(pressOfKey(pick, 13, true));
}

class KeyedBoard : public BoardFixture {};

} // namespace

TEST_F(KeyedBoard, TheFocusedBoardHandsOnItsKeysAndTellsThePickInItsName)
{
    place(game.blackCheckers, {{24, 2}, {13, 5}});
    place(game.whiteCheckers, {{1, 2}});
    display.showMiddleGameboard();
    BoardWidget board(display);
    board.show();
    board.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&board));
    board.setFocus();
    ASSERT_TRUE(board.hasFocus());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&board);
    QList<BoardPress> pressed;
    QObject::connect(&board, &BoardWidget::keyPressed, &board, [&](const BoardPress& p) { pressed << p; });

    QTest::keyClick(&board, Qt::Key_Right);
    EXPECT_EQ(board.picked(), 24);
    EXPECT_EQ(face->text(QAccessible::Name), "Backgammon board, point 24 picked, 2 checkers");
    QTest::keyClick(&board, Qt::Key_Right);
    EXPECT_EQ(face->text(QAccessible::Name), "Backgammon board, point 13 picked, 5 checkers");
    EXPECT_EQ(pressed.count(), 0);

    QTest::keyClick(&board, Qt::Key_Space);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0].button, BoardPress::Right);
    EXPECT_EQ(pressed[0].checkerPlaces, QList<int>{13});

    // A checker that leaves the picked place is told by the name.
    game.blackCheckers[6].point = 9;
    display.showMiddleGameboard();
    QCoreApplication::processEvents();
    EXPECT_EQ(face->text(QAccessible::Name), "Backgammon board, point 13 picked, 4 checkers");

    // The picked checker is framed on the picture in the focus colour.
    const QImage shown = board.grab().toImage();
    const PixelPlace top = at(13, 4);
    EXPECT_EQ(QColor(shown.pixel(top.x - 1, top.y + 5)), board.palette().color(QPalette::Highlight));

    // Other keys go on to the window.
    QTest::keyClick(&board, Qt::Key_X);
    QTest::keyClick(&board, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(pressed.count(), 1);
}
