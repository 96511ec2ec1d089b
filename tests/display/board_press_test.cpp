#include "board_fixture.h"

namespace {

// Board 320 x 240, checkers 20 wide: the press bands are y < 103.2 for the upper half
// and y > 132 for the lower one.
class BoardPressTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        place(game.blackCheckers, {{13, 3}, {8, 2}, {place::BlackBar, 1}});
        place(game.whiteCheckers, {{12, 2}});
        display.showMiddleGameboard();
    }
    BoardPress pressAt(int x, int y, Qt::MouseButton button = Qt::LeftButton) const
    {
        return display.pressAt(button, QPointF(x, y));
    }
};

TEST_F(BoardPressTest, CheckersOfTheLocalSideInTheirColumnAndHalf)
{
    const PixelPlace upper = at(13, 1);
    const PixelPlace lower = at(8, 1);
    const PixelPlace bar = at(place::BlackBar, 1);
    ASSERT_LT(upper.y, fixture::kBoardHeight / 2);
    ASSERT_GT(lower.y, fixture::kBoardHeight / 2);
    struct Case {
        int x;
        int y;
        QList<int> places;
    };
    const Case cases[] = {
        {upper.x + 10, 20, {13}},
        {upper.x - 1, 20, {13}},                  // two pixels of slack each side
        {upper.x + 21, 20, {13}},
        {upper.x - 2, 20, {}},
        {upper.x + 22, 20, {}},
        {upper.x + 10, 103, {13}},                // anywhere in the upper band of the column
        {upper.x + 10, 104, {}},
        {upper.x + 10, 200, {}},                  // the lower half of that column holds no black checker
        {lower.x + 10, 133, {8}},
        {lower.x + 10, 132, {}},
        {at(12, 1).x + 10, 200, {}},              // white's checkers are not the local side's
        {bar.x + 10, 20, {place::BlackBar}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
        EXPECT_EQ(pressAt(c.x, c.y).checkerPlaces, c.places);
    }
}

TEST_F(BoardPressTest, RecordsThatStandNowhereAreNotPressed)
{
    // An unused record has no place; the corner of the board is no checker.
    EXPECT_TRUE(pressAt(1, 1).checkerPlaces.isEmpty());
}

TEST_F(BoardPressTest, DiceCubeAndRightHalf)
{
    // The local side's dice box: 0.7 W - 10 .. 0.7 W + two faces + 20, 0.45 H - 5 ..
    // 0.45 H + the dice sheet's height + 10. The cube is centred while it shows 1.
    struct Case {
        int x;
        int y;
        bool dice;
        bool cube;
        bool right;
    };
    const Case cases[] = {
        {215, 104, true, false, true},   {213, 104, false, false, true}, {267, 141, true, false, true},
        {268, 120, false, false, true},  {230, 102, false, false, true}, {151, 113, false, true, false},
        {150, 113, false, false, false}, {165, 127, false, true, true},   {166, 120, false, false, true},
        {161, 20, false, false, true},   {160, 20, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
        const BoardPress p = pressAt(c.x, c.y);
        EXPECT_EQ(p.onDice, c.dice);
        EXPECT_EQ(p.onCube, c.cube);
        EXPECT_EQ(p.rightHalf, c.right);
    }
    // Once doubled the cube is looked for where the local side owns it.
    game.theCubeVal = 2;
    display.showCube(3, 2);
    EXPECT_FALSE(pressAt(151, 113).onCube);
    EXPECT_TRUE(pressAt(151, 217).onCube);
}

TEST_F(BoardPressTest, TheButtonChoosesTheDie)
{
    EXPECT_EQ(pressAt(1, 1).button, BoardPress::Left);
    EXPECT_EQ(pressAt(1, 1, Qt::RightButton).button, BoardPress::Right);
    EXPECT_EQ(pressAt(1, 1, Qt::MiddleButton).button, BoardPress::Middle);
}

} // namespace
