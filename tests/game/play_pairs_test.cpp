/*
 * Checks how playPairs turns an engine play, a list of from/to steps, into board moves for the
 * side that plays, including bar entry, bearing off, doublets, early ends and a refused step.
 */
#include "game/play_pairs.h"
#include "game/checkers.h"
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// Fills the steps in the order given and counts them, so count equals the number of steps passed.
Play playOf(std::initializer_list<CheckerStep> steps)
{
    Play p;
    for (CheckerStep s : steps)
        p.steps[std::size_t(p.count++)] = s;
    return p;
}

// The engine's play lands on the points its move text would name: the engine's own
// (white) steps as "GnuBG moves 24-s", the local side's hint as "You move s+1", each
// read as 25 - n on a mirrored board.
TEST(PlayPairs, StepsBecomeTheModelsPairsOfTheSideThatPlays)
{
    struct Case {
        const char* what;
        Play play;
        MoverSide side;
        bool mirrored;
        std::vector<TurnMove> pairs;
        bool error;
    };
    // Traced: white's {12, 6} gives 24-12 = 12 to 24-6 = 18; black's gives 12+1 = 13 to 6+1 = 7,
    // and mirrored 25-13 = 12 to 25-7 = 18.
    const Case cases[] = {
        {"the engine's two steps", playOf({{12, 6}, {5, 4}}), MoverSide::White, false, {{12, 18}, {19, 20}}, false},
        {"the engine enters and bears off", playOf({{movestep::Bar, 18}, {2, movestep::Off}}), MoverSide::White, false,
         {{place::WhiteBar, 6}, {22, place::WhiteTray}}, false},
        {"the local side's hint", playOf({{12, 6}, {7, 6}}), MoverSide::Black, false, {{13, 7}, {8, 7}}, false},
        {"the local side's hint on a mirrored board", playOf({{12, 6}, {7, 6}}), MoverSide::Black, true,
         {{12, 18}, {17, 18}}, false},
        {"the local side enters and bears off", playOf({{movestep::Bar, 19}, {2, movestep::Off}}), MoverSide::Black, false,
         {{place::BlackBar, 20}, {3, place::BlackTray}}, false},
        {"doublets: four steps", playOf({{7, 4}, {7, 4}, {5, 2}, {5, 2}}), MoverSide::Black, false,
         {{8, 5}, {8, 5}, {6, 3}, {6, 3}}, false},
        {"a to that ends the list ends the play", playOf({{7, 4}, {3, movestep::EndOfList}, {5, 2}}), MoverSide::Black,
         false, {{8, 5}}, false},
        {"a from off the board ends the play", playOf({{-1, 3}}), MoverSide::White, false, {}, false},
        {"no step: no pairs", Play{}, MoverSide::White, false, {}, false},
        {"a step past the board is refused, the pairs before it stay", playOf({{7, 4}, {30, 2}}), MoverSide::Black,
         false, {{8, 5}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MovePairs m = playPairs(c.play, c.side, c.mirrored);
        EXPECT_EQ(m.pairs, c.pairs);
        // An error is expected only for the step from 30, and the pair built before it is still
        // returned.
        EXPECT_EQ(!m.error.isEmpty(), c.error);
    }
}

} // namespace
