// What the engine room makes of gnubg's answers, with the gnubg processes stood in for:
// an answer that cannot be what the engine means is a failed request, never a number.
#include "base/settings.h"
#include "engine/gnu_vb.h"
#include "engine/gnubg_library.h"
#include "engine/gnubg_text.h"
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

class QuietUi : public EngineUi {
public:
    QStringList messages;
    QString local, engine;
    void processEvents() override {}
    void setWaitCursor(bool) override {}
    void showWinChances(const QString& l, const QString& e) override { local = l; engine = e; }
    void showMessage(const QString& text) override { messages << text; }
    void playTalkingSound(const QString&) override {}
};

} // namespace

TEST(EngineAnswers, AnEvaluationOutOfRangeIsAFailedAnswer)
{
    struct Case { const char* answer; int matchLength; bool ok; };
    const Case cases[] = {
        {"0.523400 0.120000 0.010000 0.100000 0.005000 0.561234", 5, true},
        {"1 1 1 0 0 1", 5, true},
        {"0 0 0 1 1 0", 5, true},
        {"0.5 0.1 0 0.1 0 -1.25", 0, true},          // money: an equity, a loss of more than a point
        {"0.5 0.1 0 0.1 0 3", 0, true},
        {"-214748 0 0 0 0 0", 5, false},              // a broken or replaced engine
        {"1.000001 0 0 0 0 0.5", 5, false},
        {"0.5 0.1 0 -0.1 0 0.5", 5, false},
        {"0.5 0.1 0 0.1 2 0.5", 5, false},
        {"0.5 0.1 0 0.1 0 1.2", 5, false},            // a match winning chance above certain
        {"0.5 0.1 0 0.1 0 -0.5", 5, false},
        {"0.5 0.1 0 0.1 0 -3.5", 0, false},           // money: beyond a backgammon
        {"nan 0.1 0 0.1 0 0.5", 5, false},
        {"0.5 0.1 0 0.1 0 inf", 0, false},
        {"0.5 0.1 0 0.1 0 -infinity", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        GnubgScript script;
        script.answers = {QString::fromLatin1(c.answer)};
        GnubgLibrary engine(scriptedGnubgs(script));
        if (c.ok) {
            EXPECT_NO_THROW(engine.evaluate(position(start, start), OnRoll, matchOf(c.matchLength), 0, true));
        } else {
            try {
                engine.evaluate(position(start, start), OnRoll, matchOf(c.matchLength), 0, true);
                ADD_FAILURE() << "no error";
            } catch (const EngineError& e) {
                EXPECT_EQ(e.text, QStringLiteral("GNU Backgammon gave an evaluation out of range: ") + QLatin1String(c.answer));
            }
        }
    }
}

TEST(EngineAnswers, ChancesOutOfRangeAreReportedAndNotShown)
{
    GnubgScript script;
    script.answers = {QStringLiteral("0.5 0.1 0 0.1 0 0"),      // the start proves the engine
                      QStringLiteral("-214748 0 0 0 0 0")};
    GnubgLibrary library(scriptedGnubgs(script));
    Settings settings;
    QuietUi ui;
    GnuVB vb(library, settings, ui, QString());
    ASSERT_TRUE(vb.initialize(nullptr));
    EngineQuery q;
    q.board = position(start, start);
    q.matchLength = 5;
    vb.winningChance(q);
    EXPECT_EQ(ui.messages,
              QStringList{"error in GetCubActionGNU Backgammon gave an evaluation out of range: -214748 0 0 0 0 0"});
    EXPECT_EQ(ui.local, QString());
    EXPECT_EQ(ui.engine, QString());
}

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

TEST(EngineAnswers, EveryRequestCarriesTheRulesOfTheGame)
{
    // Without them the engine's socket judges under its own defaults, the Jacoby rule and
    // beavers on.
    struct Case { const char* name; bool jacoby, beaver; const char* rules; };
    const Case cases[] = {
        {"the game's rules", false, false, " jacobyrule off beavers off"},
        {"the Jacoby rule", true, false, " jacobyrule on beavers off"},
        {"beavers", false, true, " jacobyrule off beavers on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineCube money;
        money.jacoby = c.jacoby;
        money.beaver = c.beaver;
        const QString rules = QString::fromLatin1(c.rules);
        EXPECT_EQ(gnubgRules(money), rules);
        GnubgScript script;
        script.answers = {"0.5 0.1 0 0.1 0 0.1", "roll", "take", "8/5 6/5", "0.5 0.1 0 0.1 0 0.1"};
        GnubgLibrary engine(scriptedGnubgs(script));
        engine.evaluate(position(start, start), OnRoll, money, 0, true);
        engine.cubeDecision(position(start, start), OnRoll, money);
        engine.bestMove(position(start, start), OnRoll, money, 3, 1, 0);
        engine.evaluate(position(start, start), OnRoll, money, 2, false);
        ASSERT_EQ(script.requests.size(), 5);
        for (const QString& line : script.requests)
            EXPECT_TRUE(line.endsWith(rules)) << line.toStdString();
        EXPECT_TRUE(script.requests[0].startsWith("evaluation fibsboard board:"));
        EXPECT_TRUE(script.requests[4].endsWith(" plies 2 cubeless prune" + rules));
    }
}
