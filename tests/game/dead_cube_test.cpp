// The dead-cube rule: when doubling can no longer change a match the local side plays.
#include "game/dead_cube.h"
#include <gtest/gtest.h>

TEST(DeadCube, Rule)
{
    struct Case {
        const char* what;
        std::optional<MatchLength> length;
        std::optional<int> score;
        int cube;
        int crawford;
        bool dead;
    };
    // By these cases the cube is dead when the local score plus the cube reaches the length in
    // points, or in the Crawford game. For example 3 + 2 = 5 is dead, 3 + 1 = 4 is not, and 6 + 1
    // = 7 at match point is dead. An unset score counts as 0, so 0 + 2 = 2 is dead, and 0 + 1
    // passes a length of 0. The cube is never dead when the length is unset or unlimited.
    const Case cases[] = {
        {"score and cube reach the length", MatchLength::points(5), 3, 2, 0, true},
        {"one short of the length", MatchLength::points(5), 3, 1, 0, false},
        {"the Crawford game", MatchLength::points(5), 0, 1, 1, true},
        {"match point", MatchLength::points(7), 6, 1, 0, true},
        {"no length shown yet", std::nullopt, 3, 64, 1, false},
        {"no length shown, Crawford", std::nullopt, 0, 1, 1, false},
        {"no score shown counts as 0", MatchLength::points(2), std::nullopt, 2, 0, true},
        {"an offline start shows 0 points", MatchLength::points(0), 0, 1, 0, true},
        {"an unlimited match", MatchLength::unlimited(), 40, 64, 0, false},
        {"an unlimited match in no Crawford game", MatchLength::unlimited(), 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchFacts facts;
        facts.length = c.length;
        facts.score1 = c.score;
        EXPECT_EQ(isCubeDead(facts, c.cube, c.crawford), c.dead);
    }
}
