#include "support/engine_positions.h"
#include "game/movegen.h"
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace enginetest;

const std::initializer_list<Stack> bearOffOpponent = {{6, 5}, {8, 3}, {13, 7}};

struct Case {
    const char* name;
    EngineBoard pos;
    int die1, die2;
    size_t plays;     // distinct resulting positions (counted by GNU Backgammon's hint list)
    int diceUsed;
};

const Case cases[] = {
    {"start 3-1", position(start, start), 3, 1, 16, 2},
    {"start 6-6", position(start, start), 6, 6, 11, 4},
    {"start 6-5", position(start, start), 6, 5, 7, 2},
    {"start 2-1", position(start, start), 2, 1, 15, 2},
    {"start 4-4", position(start, start), 4, 4, 52, 4},
    {"enter with the 6 only", position({{25, 1}, {6, 5}, {8, 3}, {13, 6}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {13, 5}}), 6, 5, 4, 2},
    {"closed out", position({{25, 1}, {6, 5}, {8, 3}, {13, 6}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {13, 3}}), 6, 5, 1, 0},
    {"two on the bar, one enters", position({{25, 2}, {6, 5}, {8, 3}, {13, 5}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {13, 5}}), 6, 3, 1, 1},
    {"bear-off with overshoot", position({{2, 2}, {1, 1}}, bearOffOpponent), 6, 5, 1, 2},
    {"bear-off exact or from the highest", position({{6, 1}, {3, 1}, {1, 2}}, bearOffOpponent), 5, 4, 2, 2},
    {"bear-off doublet", position({{1, 3}, {2, 2}, {4, 1}}, bearOffOpponent), 3, 3, 1, 4},
    {"larger die only", position({{13, 1}, {1, 14}}, {{23, 2}}), 6, 5, 1, 1},
    {"smaller die when the larger is blocked", position({{13, 1}, {1, 14}}, {{23, 2}, {18, 2}}), 6, 5, 1, 1},
    {"doublet part-blocked", position({{24, 2}, {6, 13}}, {{9, 2}, {23, 2}, {13, 11}}), 4, 4, 1, 2},
    {"hit and run", position(start, {{6, 4}, {8, 3}, {13, 5}, {21, 1}, {22, 1}, {24, 1}}), 2, 1, 16, 2},
    {"enter, then no bear-off", position({{25, 1}, {1, 14}}, {{3, 15}}), 6, 1, 1, 2},
};

} // namespace

TEST(MoveGenerator, CountsLegalPlaysAndDiceUsed)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(checkEngineBoard(c.pos).isEmpty()) << checkEngineBoard(c.pos).toStdString();
        const auto plays = legalPlays(c.pos, OnRoll, c.die1, c.die2);
        EXPECT_EQ(plays.size(), c.plays);
        for (const Play& p : plays)
            EXPECT_EQ(p.count, c.diceUsed);
        // The dice order does not matter.
        EXPECT_EQ(legalPlays(c.pos, OnRoll, c.die2, c.die1).size(), c.plays);
        // The early answer to whether there is a choice agrees with the full list.
        EXPECT_EQ(rollHasChoice(c.pos, OnRoll, c.die1, c.die2), c.plays > 1);
        EXPECT_EQ(rollHasChoice(c.pos, OnRoll, c.die2, c.die1), c.plays > 1);
    }
}

TEST(MoveGenerator, PlaysTheLargerDieWhenOnlyOneCanBeUsed)
{
    const auto larger = legalPlays(position({{13, 1}, {1, 14}}, {{23, 2}}), OnRoll, 5, 6);
    ASSERT_EQ(larger.size(), 1u);
    EXPECT_EQ(larger[0].steps[0], (CheckerStep{12, 6}));
    const auto smaller = legalPlays(position({{13, 1}, {1, 14}}, {{23, 2}, {18, 2}}), OnRoll, 6, 5);
    ASSERT_EQ(smaller.size(), 1u);
    EXPECT_EQ(smaller[0].steps[0], (CheckerStep{12, 7}));
}

TEST(MoveGenerator, HitSendsTheBlotToTheOtherBar)
{
    EngineBoard pos = position({{8, 1}, {6, 14}}, {{20, 1}, {6, 14}});   // blot on the mover's 5
    applyStep(pos, OnRoll, {7, 4});
    EXPECT_EQ(pos[Other][20], 0);
    EXPECT_EQ(pos[Other][engineboard::Bar], 1);
    EXPECT_EQ(pos[OnRoll][5], 1);
    applyStep(pos, OnRoll, {4, -1});   // borne off: to the tray
    EXPECT_EQ(pos[OnRoll][5], 0);
    EXPECT_EQ(pos[OnRoll][engineboard::Off], 1);
}

TEST(MoveGenerator, BearOffAndBarUseTheMoversNumbering)
{
    const auto off = legalPlays(position({{2, 2}, {1, 1}}, bearOffOpponent), OnRoll, 6, 5);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].steps[0], (CheckerStep{1, -1}));
    EXPECT_EQ(off[0].steps[1], (CheckerStep{1, -1}));
    EXPECT_EQ(off[0].steps[2], CheckerStep{});
    const auto enter = legalPlays(position({{25, 2}, {6, 5}, {8, 3}, {13, 5}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {13, 5}}), OnRoll, 6, 3);
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(enter[0].steps[0], (CheckerStep{24, 18}));
}

TEST(MoveGenerator, RankingKeepsEveryPlay)
{
    const EngineBoard pos = position(start, start);
    const auto ranked = rankedPlays(pos, OnRoll, 3, 1);
    ASSERT_EQ(ranked.size(), 16u);
    // 8/5 6/5 makes the five point: the quick judgement puts it first.
    EXPECT_EQ(ranked[0].after[OnRoll][5], 2);
}

TEST(EngineBoard, RejectsWhatCannotBeSent)
{
    struct Bad { const char* name; EngineBoard pos; };
    EngineBoard sixteen = position(start, start);
    sixteen[OnRoll][1] += 1;
    EngineBoard negative = position(start, start);
    negative[Other][4] = -1;
    EngineBoard shared = position(start, start);
    shared[OnRoll][1] = 1;                  // the mover's 1 point, where the other side has 2
    shared[OnRoll][6] = 4;
    const Bad bad[] = {{"16 checkers", sixteen}, {"negative", negative}, {"point shared", shared},
                       {"empty", EngineBoard{}}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        EXPECT_FALSE(checkEngineBoard(b.pos).isEmpty());
    }
    EXPECT_TRUE(checkEngineBoard(position(start, start)).isEmpty());
    EngineBoard borneOff = position({{2, 2}}, {{6, 5}, {8, 3}, {13, 7}});
    borneOff[OnRoll][engineboard::Off] = 13;   // the tray is not counted
    EXPECT_TRUE(checkEngineBoard(borneOff).isEmpty());
}

TEST(MoveGenerator, EitherSideMayBeOnRoll)
{
    // The same position with the sides exchanged gives the same plays.
    const EngineBoard pos = position({{25, 1}, {6, 5}, {8, 3}, {13, 6}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {13, 5}});
    const EngineBoard swapped = {pos[Other], pos[OnRoll]};
    const auto black = legalPlays(pos, OnRoll, 6, 5);
    const auto white = legalPlays(swapped, Other, 6, 5);
    ASSERT_EQ(black.size(), white.size());
    for (size_t i = 0; i < black.size(); ++i) {
        EXPECT_EQ(black[i].steps, white[i].steps);
        EXPECT_EQ(black[i].after[OnRoll], white[i].after[Other]);
    }
}

TEST(MoveGenerator, TheEarlyChoiceAnswerAgreesWithTheFullListInPlayedGames)
{
    // Every roll of the positions of random games, bear-offs and hits included.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> die(1, 6);
    EngineBoard pos = position(start, start);
    int positions = 0;
    while (positions < 400) {
        if (!checkEngineBoard(pos).isEmpty()) {   // a side has borne off everything
            pos = position(start, start);
            continue;
        }
        ++positions;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= a; ++b)
                ASSERT_EQ(rollHasChoice(pos, OnRoll, a, b), legalPlays(pos, OnRoll, a, b).size() > 1)
                    << "roll " << a << "-" << b << " at position " << positions;
        const auto plays = legalPlays(pos, OnRoll, die(rng), die(rng));
        const Play& p = plays[std::uniform_int_distribution<size_t>(0, plays.size() - 1)(rng)];
        pos = {p.after[Other], p.after[OnRoll]};
    }
}
