/*
 * Checks countLegalMoves against boards built from per-side stacks. For the side on roll it gives
 * how many checker moves the roll allows and, when only one die can be played, which die.
 */
#include "game/movegen.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace {

using Stack = std::pair<int, int>;   // distance from the side's own home (25 bar), count

// Distances index the board directly, 1 to 24 with 25 as the bar; side 0 is black and side 1
// white.
EngineBoard board(std::initializer_list<Stack> black, std::initializer_list<Stack> white)
{
    EngineBoard b{};
    for (auto [d, n] : black)
        b[0][d] += n;
    for (auto [d, n] : white)
        b[1][d] += n;
    return b;
}

const std::initializer_list<Stack> start = {{6, 5}, {8, 3}, {13, 5}, {24, 2}};

} // namespace

TEST(LegalMoveCount, CountsTheCheckerMovesOfARoll)
{
    struct Case { const char* name; EngineBoard b; int side, d1, d2; int count, dieMoved; };
    // dieMoved is 1 when only the larger die plays and 2 when only the smaller plays. In the 3-1
    // bear-off case the 6-point checker is blocked for both dice, so only the 1 plays (2).
    const Case cases[] = {
        {"opening 3-1", board(start, start), 0, 3, 1, 2, 0},
        {"engine's opening 6-6", board(start, start), 1, 6, 6, 4, 0},
        {"closed out", board({{25, 1}, {6, 5}, {8, 3}, {13, 6}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {13, 3}}), 0, 6, 5, 0, 0},
        {"only the larger die", board({{13, 1}, {1, 14}}, {{23, 2}}), 0, 6, 5, 1, 1},
        {"only the smaller die", board({{13, 1}, {1, 14}}, {{23, 2}, {18, 2}}), 0, 6, 5, 1, 2},
        {"only the 1 plays: off from the 1 point", board({{6, 1}, {1, 14}}, {{20, 2}, {21, 2}, {22, 2}, {23, 2}}), 0, 3, 1, 1, 2},
        {"overshoot bear-off of the last checker", board({{3, 1}}, {{6, 15}}), 0, 6, 5, 1, 1},
        {"white on roll, entering", board({{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {13, 5}}, {{25, 2}, {6, 5}, {8, 3}, {13, 5}}), 1, 6, 3, 1, 1},
        {"no dice", board(start, start), 0, 0, 0, 0, 0},
        {"bad position", board({{6, 16}}, start), 0, 3, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LegalMoves m = countLegalMoves(c.b, c.side, c.d1, c.d2);
        EXPECT_EQ(m.count, c.count);
        EXPECT_EQ(m.dieMoved, c.dieMoved);
    }
}
