// What the engine room makes of gnubg's answers, with the gnubg processes stood in for:
// an answer that cannot be what the engine means is a failed request, never a number.
#include "engine/gnubg_library.h"
#include "scripted_gnubg.h"
#include "support/engine_positions.h"
#include <gtest/gtest.h>

using namespace enginetest;

namespace {

EngineCube matchOf(int length)
{
    EngineCube cube;
    cube.matchLength = length;
    return cube;
}

} // namespace

TEST(EngineAnswers, CubeAnswersAndMovesAreReadOnlyAsTheEngineWritesThem)
{
    struct Case { const char* name; QStringList answers; bool ok; };
    const Case cubes[] = {
        {"double, take", {"double", "take"}, true},
        {"roll, beaver", {"roll", "beaver"}, true},
        {"double, drop", {"double", "drop"}, true},
        {"a verdict in capitals", {"DOUBLE", "take"}, false},
        {"an answer with a blank", {"double", "take "}, false},
        {"an evaluation for a verdict", {"0.5 0.1 0 0.1 0 0.5", "take"}, false},
    };
    for (const Case& c : cubes) {
        SCOPED_TRACE(c.name);
        GnubgScript script;
        script.answers = c.answers;
        GnubgLibrary engine(scriptedGnubgs(script));
        if (c.ok)
            EXPECT_NO_THROW(engine.cubeDecision(position(start, start), OnRoll, matchOf(5)));
        else
            EXPECT_THROW(engine.cubeDecision(position(start, start), OnRoll, matchOf(5)), EngineError);
    }
    // 3-1 from the start position.
    const Case moves[] = {
        {"the best play", {"8/5 6/5"}, true},
        {"the same play written the other way", {"6/5 8/5"}, true},
        {"a play of other dice", {"8/4 6/4"}, false},
        {"a play that moves the other side's checkers", {"1/4 1/2"}, false},
        {"a play with a checker from no point", {"7/4 6/5"}, false},
        {"five steps", {"8/7 8/7 8/7 6/5 6/5"}, false},
        {"no play", {""}, false},
    };
    for (const Case& c : moves) {
        SCOPED_TRACE(c.name);
        GnubgScript script;
        script.answers = c.answers;
        GnubgLibrary engine(scriptedGnubgs(script));
        if (c.ok) {
            EXPECT_EQ(engine.bestMove(position(start, start), OnRoll, matchOf(5), 3, 1, 0).after,
                      position({{6, 4}, {5, 2}, {8, 2}, {13, 5}, {24, 2}}, start));
        } else {
            EXPECT_THROW(engine.bestMove(position(start, start), OnRoll, matchOf(5), 3, 1, 0), EngineError);
        }
    }
}
