#include "mainwindow/wheel_scroll.h"
#include <gtest/gtest.h>

namespace {

// A grid of 100 rows (header included) with 20 rows fitting under the header.
struct Grid {
    int rows = 100;
    int fitting = 20;
    int top = 1;
    int step() const { return wheelStep(fitting * 18, 18); }
    void turn(int rotation)
    {
        top = nextTopRow(top, rows, step(), rotation, [this](int row) { return row < rows && row < top + fitting; });
    }
};

}

TEST(WheelScroll, ATurnMovesAFifthOfTheFittingRows)
{
    Grid grid;
    EXPECT_EQ(grid.step(), 4);
    grid.turn(-120);
    EXPECT_EQ(grid.top, 5);
    grid.turn(-120);
    EXPECT_EQ(grid.top, 9);
    grid.top = 3;
    grid.turn(120);
    EXPECT_EQ(grid.top, 1);
}

TEST(WheelScroll, NeverScrollsPastTheLastRow)
{
    Grid grid;
    grid.top = 98;
    grid.turn(-360);
    EXPECT_LE(grid.top, grid.rows - 1);
    grid.top = 99;
    grid.turn(-120);
    EXPECT_EQ(grid.top, 99);
}

TEST(WheelScroll, AGridThatFitsFewerThanFiveRowsDoesNotScroll)
{
    Grid grid;
    grid.fitting = 4;
    EXPECT_EQ(grid.step(), 0);
    grid.top = 3;
    grid.turn(-120);
    EXPECT_EQ(grid.top, 3);
}

TEST(WheelScroll, AStepLargerThanTheGridDoesNothing)
{
    EXPECT_EQ(nextTopRow(1, 3, 4, -120, [](int) { return true; }), 1);
}
