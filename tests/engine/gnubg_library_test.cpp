// The engine's judgements against the real GNU Backgammon (the gnubg package).
#include "engine/gnubg_library.h"
#include "engine/gnubg_text.h"
#include "game/board_line.h"
#include "support/engine_positions.h"
#include "support/stand_in_gnubg.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <gtest/gtest.h>
#include <signal.h>
#include "support/engine_options.h"

using namespace enginetest;

namespace {

bool haveGnubg() { return QFile::exists(defaultEngineProgram); }

EngineCube fivePoints()
{
    EngineCube cube;
    cube.matchLength = 5;
    return cube;
}

class RealEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!haveGnubg())
            GTEST_SKIP() << "gnubg is not installed";
        engine.initialise();
    }
    EngineBoard bestAfter(const EngineBoard& pos, int d1, int d2, int plies, const EngineCube& cube = fivePoints())
    {
        return engine.bestMove(pos, OnRoll, cube, d1, d2, plies).after;
    }
    GnubgLibrary engine;
};

EngineBoard withSteps(EngineBoard pos, std::initializer_list<CheckerStep> steps)
{
    for (CheckerStep s : steps)
        applyStep(pos, OnRoll, s);
    return pos;
}

} // namespace

TEST_F(RealEngine, StartPositionIsNearlyEven)
{
    const Evaluation out = engine.evaluate(position(start, start), OnRoll, fivePoints(), 0, true);
    EXPECT_GT(out[1], 4800);
    EXPECT_LT(out[1], 5600);
    EXPECT_GT(out[2], 500);    // gammons are possible both ways
    EXPECT_GT(out[4], 500);
}

TEST_F(RealEngine, CubeDecisions)
{
    struct Case { const char* name; EngineBoard pos; int decision; int take; };
    const Case cases[] = {
        {"opening: no double, take", position(start, start), 0, 1},
        {"race far ahead: double, pass", position({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{4, 5}, {5, 5}, {6, 5}}), 1, 0},
        {"gammonish: too good", position({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{25, 2}, {19, 5}, {18, 4}, {14, 4}}), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CubeAnswer a = engine.cubeDecision(c.pos, OnRoll, fivePoints());
        EXPECT_EQ(a.decision, c.decision);
        EXPECT_EQ(a.take, c.take);
    }
}

namespace {

// A match state as the tests write it: scores of the side on roll and of the other side.
EngineCube matchAt(int length, int onRollScore, int otherScore, bool crawford = false, int cube = 1, int owner = -1)
{
    EngineCube c;
    c.matchLength = length;
    c.score[1] = onRollScore;
    c.score[0] = otherScore;
    c.crawford = crawford;
    c.value = cube;
    c.owner = owner;
    return c;
}

// The position with the sides exchanged, so that side 1 is on roll.
EngineBoard swapped(const EngineBoard& b) { return {b[Other], b[OnRoll]}; }

constexpr int Unchecked = -1;

const std::initializer_list<Stack> lostRaceOfOnePoint = {{9, 1}, {8, 1}, {6, 3}, {5, 3}, {4, 1}};
const std::initializer_list<Stack> lastThree = {{1, 1}, {2, 1}, {3, 1}};
// Contact that has all but become a race: the side on roll 2D4HBwDYfQ4GAA, 71.5% to win.
const EngineBoard nearlyARace =
    position({{4, 2}, {5, 3}, {6, 5}, {8, 3}, {13, 2}}, {{4, 2}, {5, 2}, {6, 5}, {8, 3}, {13, 3}});
// A race of 120 pips against 138, wN2dAwDg7u4AAA: near the take point at most scores.
const EngineBoard raceAhead =
    position({{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}, {{7, 3}, {8, 3}, {9, 3}, {10, 3}, {12, 3}});

} // namespace

// The expected values are GNU Backgammon's own answers, from "gnubg -t" with 0-ply
// evaluations ("set evaluation cubedecision/chequerplay evaluation plies 0", "set output
// mwc on", "set output digits 4"): the match set by "set matchid", the position by
// "set board <position id>" (side on roll as gnubg's player on roll), then "eval" for
// the chances (Win, W(g), L(g)) and "hint" for the proper cube action and its match
// winning chance (the "Cubeful" column of "eval" where hint shows no cube action).
TEST_F(RealEngine, AnswersAreGnubgsOwnAtEveryScore)
{
    struct Case {
        const char* name;
        EngineBoard pos;
        EngineCube cube;
        int win, winGammon, loseGammon;   // hundredths of a percent
        int mwc;                          // cubeful match winning chance, hundredths of a percent
        int decision, take;               // the proper cube action; take Unchecked: hint shows none
    };
    const Case cases[] = {
        {"1-point match, the side on roll has lost", position(lostRaceOfOnePoint, lastThree), matchAt(1, 0, 0),
         0, 0, 0, 0, 0, Unchecked},
        {"1-point match, the side on roll has won", position(lastThree, lostRaceOfOnePoint), matchAt(1, 0, 0),
         10000, 0, 0, 10000, 0, Unchecked},
        {"Crawford game, the trailer needs doubles", position({{6, 2}}, {{1, 1}}), matchAt(7, 0, 6, true),
         1111, 0, 0, 201, 0, Unchecked},
        {"Crawford game, the leader needs doubles", position({{6, 2}}, {{1, 1}}), matchAt(7, 6, 0, true),
         1111, 0, 0, 8394, 0, Unchecked},
        {"Crawford game, a sure gammon for the trailer", position({{1, 2}}, {{7, 5}, {8, 5}, {9, 5}}),
         matchAt(3, 0, 2, true), 10000, 10000, 0, 5000, 0, Unchecked},
        {"post-Crawford, the trailer doubles", position(start, start), matchAt(3, 0, 2), 5215, 1539, 1298, 3377, 1, 1},
        {"post-Crawford, the leader has no double", position(start, start), matchAt(3, 2, 0), 5215, 1539, 1298, 7167,
         0, Unchecked},
        {"long match, leading 9-4 of 15", position(start, start), matchAt(15, 9, 4), 5215, 1539, 1298, 7572, 0, 1},
        {"long match, trailing 4-9 of 15", position(start, start), matchAt(15, 4, 9), 5215, 1539, 1298, 2512, 0, 1},
        {"race: no double yet", position({{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}, {{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}),
         matchAt(7, 0, 0), 5686, 1, 1, 5127, 0, 1},
        {"race: double, take", position({{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}, {{6, 3}, {7, 3}, {9, 3}, {10, 3}, {11, 3}}),
         matchAt(7, 0, 0), 7152, 1, 1, 5420, 1, 1},
        {"race: double, pass", position({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{4, 5}, {5, 5}, {6, 5}}),
         matchAt(7, 0, 0), 9718, 0, 0, 5626, 1, 0},
        {"race: redouble, pass", position({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{4, 5}, {5, 5}, {6, 5}}),
         matchAt(7, 0, 0, false, 2, 1), 9718, 0, 0, 6264, 1, 0},
        {"gammonish: too good", position({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{25, 2}, {19, 5}, {18, 4}, {14, 4}}),
         matchAt(7, 0, 0), 9885, 9885, 0, 6378, 2, 0},
        // Take or pass where it turns on the score: the answer to a double is the
        // taker's at the score as it stands, not at the score seen the other way round.
        // Match ids, in turn: cAmgAEAACAAE, cAlgACAAAAAE, UgngAAAACAAE, cAngAEAAEAAE,
        // cAngACAAIAAE, UQkgAVAAEAAE, UQkgASAAKAAE.
        {"post-Crawford, the trailer doubles: double, pass", nearlyARace, matchAt(5, 1, 4), 7153, 22, 11, 3226, 1, 0},
        {"post-Crawford, a sure gammon for the trailer: too good, pass", position({{1, 2}}, {{7, 5}, {8, 5}, {9, 5}}),
         matchAt(3, 0, 2), 10000, 10000, 0, 5000, 2, 0},
        {"a redouble to 8 that decides the match: no redouble, take", nearlyARace, matchAt(7, 1, 0, false, 4, 1), 7153,
         22, 11, 7350, 0, 1},
        {"uneven score, the trailer doubles: double, take", raceAhead, matchAt(7, 2, 4), 8055, 1, 1, 4248, 1, 1},
        {"uneven score, the leader doubles: double, pass", raceAhead, matchAt(7, 4, 2), 8055, 1, 1, 7436, 1, 0},
        {"uneven score, the trailer redoubles: redouble, pass", raceAhead, matchAt(9, 2, 5, false, 2, 1), 8055, 1, 1,
         4227, 1, 0},
        {"uneven score, the leader redoubles: redouble, take", raceAhead, matchAt(9, 5, 2, false, 2, 1), 8055, 1, 1, 8305,
         1, 1},
    };
    const auto near = [](int expected, int actual) { return expected == Unchecked || std::abs(expected - actual) <= 1; };
    for (const Case& c : cases) {
        // Either side of the engine board may be the side on roll: the answers are the same.
        for (const int side : {OnRoll, Other}) {
            SCOPED_TRACE(testing::Message() << c.name << ", side " << side << " on roll");
            const EngineBoard pos = side == OnRoll ? c.pos : swapped(c.pos);
            const Evaluation out = engine.evaluate(pos, side, c.cube, 0, true);
            EXPECT_PRED2(near, c.win, out[1]);
            EXPECT_PRED2(near, c.winGammon, out[2]);
            EXPECT_PRED2(near, c.loseGammon, out[4]);
            EXPECT_PRED2(near, c.mwc, out[0]);
            const CubeAnswer a = engine.cubeDecision(pos, side, c.cube);
            EXPECT_EQ(a.decision, c.decision);
            if (c.take != Unchecked) {
                EXPECT_EQ(a.take, c.take);
            }
        }
    }
}

TEST_F(RealEngine, NoDoubleInTheCrawfordGameOrWithoutTheCube)
{
    const EngineBoard crushing = position({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{4, 5}, {5, 5}, {6, 5}});
    EngineCube crawford = fivePoints();
    crawford.score[0] = 4;
    crawford.score[1] = 1;
    crawford.crawford = true;
    EXPECT_EQ(engine.cubeDecision(crushing, OnRoll, crawford).decision, 0);
    EngineCube theirs = fivePoints();
    theirs.value = 2;
    theirs.owner = 0;   // the other side owns it
    EXPECT_EQ(engine.cubeDecision(crushing, OnRoll, theirs).decision, 0);
}

TEST_F(RealEngine, OpeningMovesAreKnownBestPlaysAtEveryDepth)
{
    const EngineBoard pos = position(start, start);
    // 3-1: 8/5 6/5; 6-1: 13/7 8/7; 4-2: 8/4 6/4 (mover's numbering: point - 1), the
    // plays the engine's own search chooses at every depth.
    struct Case { int d1, d2; EngineBoard best; };
    const Case cases[] = {
        {3, 1, withSteps(pos, {{7, 4}, {5, 4}})},
        {6, 1, withSteps(pos, {{12, 6}, {7, 6}})},
        {4, 2, withSteps(pos, {{7, 3}, {5, 3}})},
    };
    for (int plies : {0, 1, 2, 3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.d1 << "-" << c.d2 << " at " << plies << " plies");
            EXPECT_EQ(bestAfter(pos, c.d1, c.d2, plies), c.best);
        }
    }
}

TEST_F(RealEngine, EachDepthHasItsOwnProcessAndADepthChangeAnswersAtTheNewDepth)
{
    // A position whose best 4-1 differs between 1 and 2 plies (found by comparing the
    // engine's own choices along a game).
    const EngineBoard pos = position({{2, 1}, {3, 1}, {6, 6}, {7, 3}, {8, 2}, {18, 2}},
                                     {{2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 3}, {8, 2}, {13, 2}, {21, 2}});
    const EngineBoard one = bestAfter(pos, 4, 1, 1);
    const EngineBoard two = bestAfter(pos, 4, 1, 2);
    EXPECT_EQ(bestAfter(pos, 4, 1, 1), one);   // back to 1 ply, the 1-ply choice again
    const qint64 pid1 = engine.process(1).processId();
    const qint64 pid2 = engine.process(2).processId();
    EXPECT_GT(pid1, 0);
    EXPECT_GT(pid2, 0);
    EXPECT_NE(pid1, pid2);
    EXPECT_NE(pid1, engine.process(0).processId());
    EXPECT_EQ(engine.process(3).processId(), 0);   // never asked: never started
    EXPECT_NE(one, two);
}

TEST_F(RealEngine, CrawfordGameMovesAndEvaluations)
{
    EngineCube cube;
    cube.matchLength = 3;
    cube.score[0] = 2;   // the side not on roll is 1-away in 3 points
    cube.crawford = true;
    const EngineBoard pos = position(start, start);
    EXPECT_EQ(bestAfter(pos, 6, 4, 0, cube), withSteps(pos, {{23, 17}, {17, 13}}));   // 24/14
    const Evaluation out = engine.evaluate(pos, OnRoll, cube, 0, true);
    // gnubg -t, 0 ply, the start position at 0-2 of 3 in the Crawford game: 26.014%.
    EXPECT_NEAR(out[0], 2601, 1);
    EXPECT_NEAR(out[1], 5215, 1);   // the chances of the side on roll, not of the other side
}

TEST_F(RealEngine, BestMoveEntersAndBearsOff)
{
    // 6-5 with two checkers left on the 2 point: both off.
    const Play off = engine.bestMove(position({{2, 2}}, {{6, 5}, {8, 3}, {13, 7}}), OnRoll, fivePoints(), 6, 5, 0);
    ASSERT_EQ(off.count, 2);
    EXPECT_EQ(off.steps[0], (CheckerStep{1, -1}));
    EXPECT_EQ(off.steps[1], (CheckerStep{1, -1}));
    // Closed out: no move at all.
    const Play none = engine.bestMove(position({{25, 1}, {6, 5}, {8, 3}, {13, 6}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {13, 3}}),
                                      OnRoll, fivePoints(), 6, 5, 2);
    EXPECT_EQ(none.count, 0);
}

TEST_F(RealEngine, SureWinInALostRaceHasNoGammon)
{
    // The side on roll has two checkers left on its 1 point; the other side still 15 far away.
    Evaluation out = engine.evaluate(position({{1, 2}}, {{7, 5}, {8, 5}, {9, 5}}), OnRoll, fivePoints(), 0, true);
    EXPECT_GE(out[1], 9999);
    EXPECT_GE(out[2], 9999);    // gammon too: nothing borne off yet
    EngineBoard race = position({{1, 2}}, {{1, 3}, {2, 3}, {3, 4}});
    race[Other][engineboard::Off] = 5;
    out = engine.evaluate(race, OnRoll, fivePoints(), 0, true);
    EXPECT_GE(out[1], 9999);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 0);
}

TEST_F(RealEngine, LuckOfARollIsTheSameInAndOutOfTheCrawfordGame)
{
    // Luck is rated in cubeless equity, which neither the score nor the Crawford game
    // changes: double sixes in an even race are lucky at every score.
    const EngineBoard race = position({{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}, {{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}});
    const int open = engine.luck(race, OnRoll, matchAt(7, 0, 0), 6, 6);
    EXPECT_GT(open, 1000);
    struct Case { const char* name; EngineCube cube; };
    const Case cases[] = {
        {"7 points, 6-0, Crawford game", matchAt(7, 6, 0, true)},
        {"7 points, 0-6, Crawford game", matchAt(7, 0, 6, true)},
        {"1-point match", matchAt(1, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plays chosen may differ a little with the score, the sign never.
        EXPECT_NEAR(engine.luck(race, OnRoll, c.cube, 6, 6), open, 1000);
        EXPECT_NEAR(engine.luck(swapped(race), Other, c.cube, 6, 6), open, 1000);
    }
}

TEST_F(RealEngine, LuckIsTheRollAgainstTheAverageRoll)
{
    // A race where double sixes help most and 2-1 least.
    const EngineBoard race = position({{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}, {{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}});
    const int sixes = engine.luck(race, OnRoll, fivePoints(), 6, 6);
    const int small = engine.luck(race, OnRoll, fivePoints(), 2, 1);
    EXPECT_GT(sixes, 1000);
    EXPECT_LT(small, -1000);
    double weighted = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= a; ++b)
            weighted += (a == b ? 1 : 2) * engine.luck(race, OnRoll, fivePoints(), a, b);
    EXPECT_NEAR(weighted / 36, 0, 2);   // only rounding remains
}

TEST_F(RealEngine, KilledProcessIsRestarted)
{
    const qint64 pid = engine.process(0).processId();
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    const Evaluation out = engine.evaluate(position(start, start), OnRoll, fivePoints(), 0, true);
    EXPECT_GT(out[1], 4800);
    EXPECT_NE(engine.process(0).processId(), pid);
    EXPECT_GT(engine.process(0).processId(), 0);
}

TEST_F(RealEngine, BadPositionIsReportedAndNotSent)
{
    EngineBoard bad = position(start, start);
    bad[OnRoll][6] = 6;   // sixteen checkers
    try {
        engine.evaluate(bad, OnRoll, fivePoints(), 0, true);
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_TRUE(e.text.contains(QLatin1String("not sent"))) << e.what();
    }
    EXPECT_THROW(engine.bestMove(position(start, start), OnRoll, fivePoints(), 0, 3, 0), EngineError);
}

TEST_F(RealEngine, ALineOverTheLimitIsRefusedByUsAndTheEngineStaysAlive)
{
    GnubgProcess& gnubg = engine.process(0);
    const qint64 pid = gnubg.processId();
    const QString evaluation = QStringLiteral("evaluation fibsboard %1 plies 0 cubeless")
                                   .arg(gnubgBoardLine(position(start, start), OnRoll, fivePoints(), 0, 0, false));
    // 254 bytes and the line end: the longest line the engine reads.
    const QString longest = evaluation.leftJustified(GnubgProcess::maxLineBytes - 1, u' ');
    EXPECT_EQ(gnubg.request(longest).split(u' ', Qt::SkipEmptyParts).size(), 6);
    try {
        gnubg.request(longest + u' ');
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.text, QStringLiteral("request not sent to GNU Backgammon: a line of 256 bytes, the engine reads at most 255"));
    }
    EXPECT_THROW(gnubg.request(QStringLiteral("version\nversion")), EngineError);
    EXPECT_EQ(gnubg.processId(), pid);
    EXPECT_EQ(gnubg.request(evaluation).split(u' ', Qt::SkipEmptyParts).size(), 6);
    EXPECT_EQ(gnubg.processId(), pid);
}

TEST_F(RealEngine, WorkWhileTheEngineSearchesRunsOnceAndNeverLeavesAStaleAnswer)
{
    GnubgProcess& gnubg = engine.process(0);
    const QString evaluation = QStringLiteral("evaluation fibsboard %1 plies 0 cubeless")
                                   .arg(gnubgBoardLine(position(start, start), OnRoll, fivePoints(), 0, 0, false));
    const QString verdict = gnubgBoardLine(position(start, start), OnRoll, fivePoints(), 0, 0, false);
    const QString plain = gnubg.request(evaluation);
    int runs = 0;
    EXPECT_EQ(gnubg.request(evaluation, [&] { ++runs; }), plain);
    EXPECT_EQ(runs, 1);

    // Work that fails: its request's answer must not become the next request's.
    EXPECT_THROW(gnubg.request(verdict, [] { throw EngineError(QStringLiteral("failed meanwhile")); }), EngineError);
    EXPECT_EQ(gnubg.request(evaluation), plain);

    // A request that meets a dead engine is asked again; the work still runs once.
    ::kill(static_cast<pid_t>(gnubg.processId()), SIGKILL);
    runs = 0;
    EXPECT_EQ(gnubg.request(evaluation, [&] { ++runs; }), plain);
    EXPECT_EQ(runs, 1);
}

// ---- the child process and its folder ----------------------------------------------

namespace {

// A stand-in program, written by the test: it starts and never serves the socket, or
// serves it and never answers. Each start appends a line to a file.
QString writeScript(const QTemporaryDir& dir, const QString& body)
{
    const QString path = dir.filePath(QStringLiteral("fake-gnubg"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body.toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

int lines(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : 0;
}

// Whether a process runs (a zombie waiting for its parent counts as ended).
bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && text.mid(close + 2, 1) != "Z";
}

bool endsWithin(qint64 pid, int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (running(pid)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

TEST(EngineProcess, MissingProgramIsReportedAtOnce)
{
    GnubgLibrary engine(engineOptions(QStringLiteral("/nonexistent/gnubg"), 1000, 1000));
    try {
        engine.initialise();
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_TRUE(e.text.startsWith(engineNotFoundText)) << e.what();
    }
}

TEST(EngineProcess, StartUpCheckNamesTheMissingProgram)
{
    EXPECT_EQ(engineProgramProblem(QStringLiteral("/nonexistent/gnubg")),
              engineNotFoundText + QStringLiteral(" (looked for /nonexistent/gnubg)"));
    EXPECT_FALSE(engineProgramProblem(QStringLiteral("/tmp")).isEmpty());   // a folder is no program
    if (haveGnubg()) {
        EXPECT_EQ(engineProgramProblem(), QString());
    }
}

TEST(EngineProcess, SilentProgramTimesOutAtStart)
{
    QTemporaryDir dir;
    const QString program = writeScript(dir, QStringLiteral("#!/bin/sh\nexec sleep 30\n"));
    GnubgProcess engine(engineOptions(program, 300, 300), 0);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_THROW(engine.request(QStringLiteral("version")), EngineError);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));   // it does not hang
    EXPECT_EQ(engine.processId(), 0);
}

TEST(EngineProcess, UnansweredRequestRestartsOnceThenReports)
{
    QTemporaryDir dir;
    const QString starts = dir.filePath(QStringLiteral("starts"));
    GnubgProcess engine(engineOptions(standInGnubg(dir, QStringLiteral("silent"), starts), 5000, 300), 0);
    try {
        engine.request(QStringLiteral("version"));
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_TRUE(e.text.contains(QLatin1String("did not answer"))) << e.what();
    }
    EXPECT_EQ(lines(starts), 2);
}

TEST(EngineProcess, AnAnswerLongerThanAnyRealOneFailsLikeAStoppedEngine)
{
    QTemporaryDir dir;
    const QString starts = dir.filePath(QStringLiteral("starts"));
    QStringList told;
    GnubgProcess::Options options = engineOptions(standInGnubg(dir, QStringLiteral("stream"), starts), 5000, 60000);
    options.notice = [&](const EngineNotice& n) { told << n.text; };
    GnubgProcess engine(options, 0);
    const auto t0 = std::chrono::steady_clock::now();
    const QString tooLong = QStringLiteral("GNU Backgammon sent an answer longer than %1 bytes").arg(GnubgProcess::maxAnswerBytes);
    try {
        engine.request(QStringLiteral("version"));
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.text, tooLong);
    }
    // Told and restarted once, well before the request's own time limit.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(30));
    EXPECT_EQ(lines(starts), 2);
    EXPECT_TRUE(told.contains(tooLong + QStringLiteral("; restarting it"))) << told.join(" | ").toStdString();
}

TEST(EngineProcess, AnEvaluationIsReadOnlyWhenItHoldsExactlySixNumbers)
{
    struct Case { const char* answer; bool ok; int win; int last; };
    const Case cases[] = {
        {"0.523400 0.120000 0.010000 0.100000 0.005000 0.561234", true, 5234, 5612},
        {"  0.523400  0.120000 0.010000 0.100000 0.005000 0.100000 ", true, 5234, 1000},
        {"1 0 0 0 0 1.5e-1", true, 10000, 1500},
        {"0.523400 0.120000 0.010000 0.100000 0.005000", false, 0, 0},
        {"0.523400 0.120000 0.010000 0.100000 0.005000 0.561234 7", false, 0, 0},
        {"0.523400 0.120000 0.010000 0.100000 0.005000 0.56x", false, 0, 0},
        {"0.523400,0.120000 0.010000 0.100000 0.005000 0.561234", false, 0, 0},
        {"", false, 0, 0},
    };
    // A stand-in that answers the requests with the answers of the table, in turn.
    QTemporaryDir dir;
    QFile answers(dir.filePath(QStringLiteral("answers")));
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly));
    for (const Case& c : cases)
        answers.write(QByteArray(c.answer) + '\n');
    answers.close();
    const QString program = standInGnubg(dir, QStringLiteral("answers '%1'").arg(answers.fileName()));
    GnubgProcess::Options options;
    options.program = program;
    GnubgLibrary engine(options);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        if (c.ok) {
            const Evaluation out = engine.evaluate(position(start, start), OnRoll, fivePoints(), 0, true);
            EXPECT_EQ(out[1], c.win);
            EXPECT_EQ(out[0], c.last);
        } else {
            EXPECT_THROW(engine.evaluate(position(start, start), OnRoll, fivePoints(), 0, true), EngineError);
        }
    }
}

TEST(EngineProcess, ALongTemporaryFolderNeverCutsTheSocketPath)
{
    if (!haveGnubg())
        GTEST_SKIP() << "gnubg is not installed";
    // The socket's path under the temporary folder would be this long: past what gnubg
    // takes (94 bytes) but within our local socket's limit (106), or past both.
    struct Case { int socketPathBytes; bool underTheFolder; };
    const Case cases[] = {{100, true}, {106, true}, {107, false}, {140, false}};
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", oldTmp); });
    const int rest = int(QStringLiteral("/brenvoke-gnubg-%1-XXXXXX/engine.sock")
                             .arg(QCoreApplication::applicationPid())
                             .size());
    QTemporaryDir base;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.socketPathBytes);
        QString root = base.path() + u'/';
        root += QString(c.socketPathBytes - rest - root.size(), u'd');
        ASSERT_TRUE(QDir().mkpath(root));
        qputenv("TMPDIR", QFile::encodeName(root));
        GnubgProcess engine(engineOptions(defaultEngineProgram, 30000, 60000), 0);
        EXPECT_EQ(engine.request(QStringLiteral("evaluation fibsboard %1 plies 0 cubeless")
                                     .arg(gnubgBoardLine(position(start, start), OnRoll, fivePoints(), 0, 0, false)))
                      .split(u' ', Qt::SkipEmptyParts)
                      .size(),
                  6);
        // Where it fits, the private folder is in the temporary folder; else a shorter one.
        EXPECT_EQ(engine.folder().startsWith(root), c.underTheFolder) << engine.folder().toStdString();
        EXPECT_LE(QFile::encodeName(engine.folder() + QStringLiteral("/engine.sock")).size(),
                  GnubgProcess::maxSocketPathBytes);
    }
}

TEST(EngineProcess, AKilledClientLeavesNoEngineAndItsFolderGoesAtTheNextStart)
{
    if (!haveGnubg())
        GTEST_SKIP() << "gnubg is not installed";
    QTemporaryDir root;
    QProcess client;
    client.start(QStringLiteral(BRENVOKE_ENGINE_HOLDER), {root.path()});
    ASSERT_TRUE(client.waitForStarted(10000));
    while (!client.canReadLine())
        ASSERT_TRUE(client.waitForReadyRead(30000)) << client.readAllStandardError().toStdString();
    const QStringList started = QString::fromLocal8Bit(client.readLine()).trimmed().split(u' ');
    ASSERT_EQ(started.size(), 2);
    const qint64 gnubg = started[0].toLongLong();
    const QString folder = started[1];
    ASSERT_GT(gnubg, 0);
    ASSERT_TRUE(running(gnubg));
    ASSERT_TRUE(QFileInfo(folder).isDir());

    ::kill(static_cast<pid_t>(client.processId()), SIGKILL);
    ASSERT_TRUE(client.waitForFinished(5000));
    EXPECT_TRUE(endsWithin(gnubg, 5000)) << "gnubg " << gnubg << " outlived its client";
    EXPECT_TRUE(QFileInfo(folder).isDir());   // nobody was left to remove it

    GnubgLibrary next(engineOptions(defaultEngineProgram, 20000, 60000, root.path()));
    next.initialise();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(next.process(0).folder().startsWith(root.path()));
}

// ---- the engine's texts --------------------------------------------------------------

TEST(GnubgText, BoardLineOfTheStartPosition)
{
    EngineCube cube = fivePoints();
    cube.score[0] = 2;   // the side not on roll
    cube.score[1] = 1;
    EXPECT_EQ(gnubgBoardLine(position(start, start), OnRoll, cube, 3, 1, false),
              QStringLiteral("board:You:GnuBG:5:2:1:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:"
                             "3:1:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:0:0:0:0"));
    // Either side may be on roll: the line is the same.
    const EngineBoard swapped = {position(start, start)[Other], position(start, start)[OnRoll]};
    EXPECT_EQ(gnubgBoardLine(swapped, Other, cube, 3, 1, false), gnubgBoardLine(position(start, start), OnRoll, cube, 3, 1, false));
    cube.value = 2;
    cube.owner = 0;   // the side not on roll holds the cube
    EXPECT_TRUE(gnubgBoardLine(position(start, start), OnRoll, cube, 0, 0, true).contains(QLatin1String(":0:0:0:0:2:0:1:1:1:-1:")));
}

TEST(GnubgText, CubeFieldsSayWhoHoldsTheCubeAndTheScoresSayWhetherItIsTheCrawfordGame)
{
    // The engine reads the first score as that of the side not on roll (on a line with a
    // pending double, which it turns to the side that answers, that of the side on roll),
    // a line on which neither side may double as a pending double, and the Crawford game
    // from a side 1-away with field 52 at 0.
    struct Case {
        const char* name;
        EngineCube cube;
        bool doubled;
        int score1, score2, mayDouble1, mayDouble2, pending, field52;
    };
    const Case cases[] = {
        {"centred, before anyone is 1-away", matchAt(7, 2, 5), false, 5, 2, 1, 1, 0, 0},
        {"the side on roll holds the cube", matchAt(7, 2, 5, false, 2, 1), false, 5, 2, 1, 0, 0, 0},
        {"the other side holds the cube", matchAt(7, 2, 5, false, 4, 0), false, 5, 2, 0, 1, 0, 0},
        {"the Crawford game", matchAt(7, 0, 6, true), false, 6, 0, 1, 1, 0, 0},
        {"after the Crawford game", matchAt(7, 0, 6), false, 6, 0, 1, 1, 0, 1},
        {"a 1-point match", matchAt(1, 0, 0), false, 0, 0, 1, 1, 0, 0},
        {"a double of the side on roll", matchAt(7, 3, 1), true, 3, 1, 1, 1, 1, 0},
        {"a redouble of the side on roll, 1-away after the Crawford game", matchAt(7, 6, 2, false, 2, 1), true, 6, 2, 1,
         0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [die1, die2] : {std::pair{0, 0}, std::pair{6, 5}}) {
            const BoardLineResult r = parseBoardLine(gnubgBoardLine(position(start, start), OnRoll, c.cube, die1, die2, c.doubled));
            ASSERT_TRUE(r.line) << r.error.toStdString();
            const BoardLine& l = *r.line;
            // Fields 5, 6, 38 to 41 and 52.
            EXPECT_EQ((std::array{l.score1, l.score2, l.cube, l.mayDouble1, l.mayDouble2, l.wasDoubled, l.didCrawford}),
                      (std::array{c.score1, c.score2, c.cube.value, c.mayDouble1, c.mayDouble2, c.pending, c.field52}));
        }
    }
}

TEST(GnubgText, MoveTexts)
{
    struct Case { const char* text; bool ok; std::vector<CheckerStep> steps; };
    const Case cases[] = {
        {"24/18 13/9 ", true, {{23, 17}, {12, 8}}},
        {"bar/22* 6/off", true, {{24, 21}, {5, -1}}},
        {"25/22 0/x", false, {}},
        {"8/5(2) 6/3(2)", true, {{7, 4}, {7, 4}, {5, 2}, {5, 2}}},
        {"24/20/16", true, {{23, 19}, {19, 15}}},
        {"13/7*/5 6/off(2)", true, {{12, 6}, {6, 4}, {5, -1}, {5, -1}}},
        {"8/5(5)", false, {}},
        {"24//18", false, {}},
        {"24", false, {}},
        {"26/20", false, {}},
        {"", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<CheckerStep> steps;
        EXPECT_EQ(parseGnubgMove(QString::fromLatin1(c.text), steps), c.ok);
        if (c.ok) {
            EXPECT_EQ(steps, c.steps);
        }
    }
}
