#include "game/move_rules.h"
#include "game/pip_count.h"
#include "positions.h"
#include <gtest/gtest.h>

namespace {

struct MoveCase {
    const char* name;
    std::initializer_list<Stack> black;
    std::initializer_list<Stack> white;
    int die1;
    int die2;
    int from;           // the checker moved
    int selector;       // 1 = die1, 2 = die2
    int expected;       // target, or 0 when refused
};

TEST(MoveRules, CanBlackMove)
{
    const MoveCase cases[] = {
        {"plain move", {{13, 2}}, {}, 5, 2, 13, 1, 8},
        {"smaller die", {{13, 2}}, {}, 5, 2, 13, 2, 11},
        {"blocked point", {{13, 2}}, {{8, 2}}, 5, 2, 13, 1, 0},
        {"onto a blot", {{13, 2}}, {{8, 1}}, 5, 2, 13, 1, 8},
        {"enter on an open point", {{26, 1}, {13, 1}}, {}, 5, 2, 26, 1, 20},
        {"enter refused on a made point", {{26, 1}}, {{20, 2}}, 5, 2, 26, 1, 0},
        {"enter on a blot", {{26, 1}}, {{20, 1}}, 5, 2, 26, 1, 20},
        {"enter with the other die", {{26, 1}}, {{20, 2}}, 5, 2, 26, 2, 23},
        {"dancing: nothing moves", {{26, 1}, {13, 1}}, {{20, 2}, {23, 2}}, 5, 2, 13, 1, 0},
        {"borne off checkers stay", {{27, 1}, {3, 1}}, {}, 5, 2, 27, 1, 0},
        {"exact bear-off", {{4, 1}, {5, 1}, {6, 1}}, {}, 4, 1, 4, 1, 27},
        {"overshoot from the highest point", {{3, 1}, {2, 1}}, {}, 6, 1, 3, 1, 27},
        {"overshoot refused with a checker above", {{3, 1}, {5, 1}}, {}, 6, 1, 3, 1, 0},
        {"that checker above bears off", {{3, 1}, {5, 1}}, {}, 6, 1, 5, 1, 27},
        {"a checker on 7 blocks every bear-off", {{1, 1}, {7, 1}}, {}, 1, 1, 1, 1, 0},
        {"a checker on the bar blocks bearing off", {{1, 1}, {26, 1}}, {}, 1, 1, 1, 1, 0},
        {"no die", {{13, 1}}, {}, 0, 0, 13, 1, 0},
        {"die selector 3", {{13, 1}}, {}, 5, 2, 13, 3, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState gs;
        gs.ismyTurn = true;
        setSide(gs.blackCheckers, c.black);
        setSide(gs.whiteCheckers, c.white);
        gs.die1 = c.die1;
        gs.die2 = c.die2;
        const auto target = canBlackMove(gs, blackOn(gs, c.from), c.selector);
        EXPECT_EQ(target.value_or(0), c.expected);
    }
}

TEST(MoveRules, Dancing)
{
    struct Case {
        const char* name;
        std::initializer_list<Stack> white;
        int die1;
        int die2;
        bool dances;
    };
    const Case cases[] = {
        {"both entry points made", {{22, 2}, {20, 2}}, 5, 3, true},
        {"one entry point a blot", {{22, 2}, {20, 1}}, 5, 3, false},
        {"doublet on a made point", {{22, 2}}, 3, 3, true},
        {"open board", {}, 6, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState gs;
        setSide(gs.blackCheckers, {{26, 1}});
        setSide(gs.whiteCheckers, c.white);
        gs.die1 = c.die1;
        gs.die2 = c.die2;
        EXPECT_EQ(isDancingBlack(gs), c.dances);
    }
}

TEST(PipCount, StartAndEnd)
{
    GameState gs;
    setStartPosition(gs);
    countPips(gs);
    EXPECT_EQ(gs.blackPips, 167);
    EXPECT_EQ(gs.whitePips, 167);
    EXPECT_EQ(gs.engineBoard[0][24], 2);
    EXPECT_EQ(gs.engineBoard[0][6], 5);
    EXPECT_EQ(gs.engineBoard[1][24], 2);   // white's two on point 1
    EXPECT_EQ(gs.engineBoard[1][6], 5);    // white's five on point 19

    setSide(gs.blackCheckers, {{26, 1}, {27, 14}});
    setSide(gs.whiteCheckers, {{28, 2}, {25, 3}});
    countPips(gs);
    EXPECT_EQ(gs.blackPips, 25);
    EXPECT_EQ(gs.whitePips, 50);
    EXPECT_EQ(gs.engineBoard[0][25], 1);
    EXPECT_EQ(gs.engineBoard[0][0], 14);
    EXPECT_EQ(gs.engineBoard[1][0], 3);    // unused records count nowhere
}

TEST(ResignType, ByTheLosersCheckers)
{
    struct Case {
        const char* name;
        int side;
        std::initializer_list<Stack> black;
        std::initializer_list<Stack> white;
        const char* expected;
    };
    const Case cases[] = {
        {"black has one off", 0, {{27, 1}, {20, 14}}, {}, "resign n "},
        {"black on 20, none off", 0, {{20, 1}, {10, 14}}, {}, "resign b "},
        {"black on the bar", 0, {{26, 1}, {10, 14}}, {}, "resign b "},
        {"black all on 7 to 18", 0, {{7, 5}, {18, 10}}, {}, "resign g "},
        {"white in black's home", 1, {}, {{3, 1}, {20, 14}}, "resign b "},
        {"white on its bar", 1, {}, {{28, 1}, {20, 14}}, "resign b "},
        {"white none off", 1, {}, {{10, 15}}, "resign g "},
        {"white one off", 1, {}, {{25, 1}, {3, 14}}, "resign n "},
        {"no such side", 2, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState gs;
        setSide(gs.blackCheckers, c.black);
        setSide(gs.whiteCheckers, c.white);
        EXPECT_EQ(getResignType(gs, c.side), c.expected);
    }
}

} // namespace
