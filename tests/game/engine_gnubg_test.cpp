// The engine layer against the real GNU Backgammon (the gnubg package).
#include "engine_test_support.h"
#include "game/gnubg_engine.h"
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <signal.h>

using namespace enginetest;

namespace {

// Zero scores for both sides, used by the cube settings in SetUp and again when the other side is
// given the cube.
const int32_t fivePointScore[2] = {0, 0};

// Every test in this fixture runs against the installed program and is skipped when
// /usr/games/gnubg is absent.
class RealEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral("/usr/games/gnubg")))
            GTEST_SKIP() << "gnubg is not installed";
        // Before each test the engine is initialised and given evaluation and cube settings. Tests
        // that need other settings call the same methods again, which overwrites these.
        engine.vbEvalInitialise();
        engine.vbSetEvalContext(0, 8, 1600, 0, 1);
        engine.vbSetCubeInfo(1, -1, 1, 5, fivePointScore, 0, 0, 0);
    }
    // The engine writes into a 256-entry buffer, and only the first eight values are kept. They
    // are four from/to pairs, and negative values end the list (see BestMoveEntersAndBearsOff).
    std::array<int32_t, 8> bestMove(const EnginePosition& pos, int d1, int d2)
    {
        int32_t move[256];
        engine.vbFindBestMove(move, d1, d2, pos.data());
        std::array<int32_t, 8> out;
        std::copy(move, move + 8, out.begin());
        return out;
    }
    GnubgEngine engine;
};

EnginePosition after(EnginePosition pos, const std::array<int32_t, 8>& move)
{
    // The loop stops at the first pair whose from-point is negative. So {23, 17, 17, 13, -1, -2,
    // ...} applies only the steps 23 to 17 and 17 to 13.
    for (int i = 0; i < 8 && move[i] >= 0; i += 2)
        applyStep(pos, {move[i], move[i + 1]});
    return pos;
}

} // namespace

TEST_F(RealEngine, StartPositionIsNearlyEven)
{
    int32_t out[256] = {};
    engine.vbEvaluatePosition(position(start, start).data(), out);
    // The test takes an out[1] between 4800 and 5600 as the nearly even result its name describes.
    EXPECT_GT(out[1], 4800);
    EXPECT_LT(out[1], 5600);
    EXPECT_GT(out[2], 500);    // gammons are possible both ways
    EXPECT_GT(out[4], 500);
}

TEST_F(RealEngine, CubeDecisions)
{
    struct Case { const char* name; EnginePosition pos; int decision; int take; };
    // out[0] is compared with the decision column and out[1] with the take column. The race
    // position here is used again in the next test.
    const Case cases[] = {
        {"opening: no double, take", position(start, start), 0, 1},
        {"race far ahead: double, pass", position({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{4, 5}, {5, 5}, {6, 5}}), 1, 0},
        {"gammonish: too good", position({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{25, 2}, {19, 5}, {18, 4}, {14, 4}}), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t out[256] = {};
        engine.vbEvaluatePositionCubeful(c.pos.data(), out, 0);
        EXPECT_EQ(out[0], c.decision);
        EXPECT_EQ(out[1], c.take);
    }
}

TEST_F(RealEngine, NoDoubleInTheCrawfordGameOrWithoutTheCube)
{
    const EnginePosition crushing = position({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, {{4, 5}, {5, 5}, {6, 5}});
    const int32_t score[2] = {4, 1};
    // Compared with SetUp, this call changes the score to {4, 1} and the sixth argument to 1. The
    // position that doubled in CubeDecisions must now get decision 0.
    engine.vbSetCubeInfo(1, -1, 1, 5, score, 1, 0, 0);
    int32_t out[256] = {};
    engine.vbEvaluatePositionCubeful(crushing.data(), out, 0);
    EXPECT_EQ(out[0], 0);
    engine.vbSetCubeInfo(2, 0, 1, 5, fivePointScore, 0, 0, 0);   // the other side owns it
    engine.vbEvaluatePositionCubeful(crushing.data(), out, 0);
    EXPECT_EQ(out[0], 0);
}

TEST_F(RealEngine, OpeningMovesAreKnownBestPlays)
{
    const EnginePosition pos = position(start, start);
    auto withSteps = [&](std::initializer_list<CheckerStep> steps) {
        EnginePosition p = pos;
        for (CheckerStep s : steps)
            applyStep(p, s);
        return p;
    };
    // 3-1: 8/5 6/5; 6-1: 13/7 8/7; 4-2: 8/4 6/4 (mover's numbering: point - 1).
    struct Case { int d1, d2; EnginePosition best; };
    const Case cases[] = {
        {3, 1, withSteps({{7, 4}, {5, 4}})},
        {6, 1, withSteps({{12, 6}, {7, 6}})},
        {4, 2, withSteps({{7, 3}, {5, 3}})},
    };
    // Both depths must give the same expected best play for each opening roll.
    for (int plies : {0, 2}) {
        engine.vbSetEvalContext(plies, 8, 1600, 0, 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.d1 << "-" << c.d2 << " at " << plies << " plies");
            EXPECT_EQ(after(pos, bestMove(pos, c.d1, c.d2)), c.best);
        }
    }
}

TEST_F(RealEngine, CrawfordGameMovesAndEvaluations)
{
    const int32_t score[2] = {2, 0};   // the side not on roll is 1-away in 3 points
    engine.vbSetCubeInfo(1, -1, 1, 3, score, 1, 0, 0);
    const EnginePosition pos = position(start, start);
    // The expected play, written as pairs, goes 23 to 17 to 13, which is the 24/14 of the comment
    // in the mover's numbering.
    EXPECT_EQ(after(pos, bestMove(pos, 6, 4)), after(pos, {23, 17, 17, 13, -1, -2, -1, -2}));   // 24/14
    int32_t out[256] = {};
    engine.vbEvaluatePosition(pos.data(), out);
    EXPECT_LT(out[0], 4000);   // trailing 3-away against 1-away: about a quarter of the matches
}

TEST_F(RealEngine, BestMoveEntersAndBearsOff)
{
    // 6-5 with two checkers left on the 2 point: both off.
    const auto off = bestMove(position({{2, 2}}, {{6, 5}, {8, 3}, {13, 7}}), 6, 5);
    // The pair (1, -1) bears a checker off the 2 point in the mover's numbering. off[3] shows the
    // second checker goes off too. The list then ends with -1 followed by -2.
    EXPECT_EQ(off[0], 1);
    EXPECT_EQ(off[1], -1);
    EXPECT_EQ(off[3], -1);
    EXPECT_EQ(off[4], -1);   // the list ends
    EXPECT_EQ(off[5], -2);
    // Closed out: no move at all.
    const auto none = bestMove(position({{25, 1}, {6, 5}, {8, 3}, {13, 6}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {13, 3}}), 6, 5);
    // A move list that starts with -1 holds no step, so after() would leave the position
    // unchanged.
    EXPECT_EQ(none[0], -1);
}

TEST_F(RealEngine, SureWinInALostRaceHasNoGammon)
{
    // The side on roll has two checkers left on its 1 point; the other side still 15 far away.
    int32_t out[256] = {};
    engine.vbSetEvalContext(0, 8, 1600, 0, 1);
    // In the first position out[1] and out[2] must reach 9999. In the second, the other side's
    // checkers sit on its 1 to 3 points, and out[2] and out[3] must be exactly 0.
    engine.vbEvaluatePosition(position({{1, 2}}, {{7, 5}, {8, 5}, {9, 5}}).data(), out);
    EXPECT_GE(out[1], 9999);
    EXPECT_GE(out[2], 9999);    // gammon too: nothing borne off yet
    engine.vbEvaluatePosition(position({{1, 2}}, {{1, 3}, {2, 3}, {3, 4}}).data(), out);
    EXPECT_GE(out[1], 9999);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 0);
}

TEST_F(RealEngine, LuckIsTheRollAgainstTheAverageRoll)
{
    // A race where double sixes help most and 2-1 least.
    const EnginePosition race = position({{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}, {{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}});
    // vbLuckAnalysis gives a signed value for one roll; the test expects above 1000 for 6-6 and
    // below -1000 for 2-1.
    const int32_t sixes = engine.vbLuckAnalysis(race.data(), 6, 6, 0);
    const int32_t small = engine.vbLuckAnalysis(race.data(), 2, 1, 0);
    EXPECT_GT(sixes, 1000);
    EXPECT_LT(small, -1000);
    double weighted = 0;
    // The 21 distinct rolls are weighted by how often they occur in 36 throws. Six doubles count
    // once and fifteen non-doubles count twice: 6 + 30 = 36. The mean luck over all rolls must
    // then be within 2 of 0.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= a; ++b)
            weighted += (a == b ? 1 : 2) * engine.vbLuckAnalysis(race.data(), a, b, 0);
    EXPECT_NEAR(weighted / 36, 0, 2);   // only rounding remains
}

TEST_F(RealEngine, KilledProcessIsRestarted)
{
    // A positive id is needed first so that the kill hits a real process.
    const qint64 pid = engine.processId();
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    int32_t out[256] = {};
    // The first request after SIGKILL must still succeed with a plausible result, under a new
    // positive process id.
    engine.vbEvaluatePosition(position(start, start).data(), out);
    EXPECT_GT(out[1], 4800);
    EXPECT_NE(engine.processId(), pid);
    EXPECT_GT(engine.processId(), 0);
}

TEST_F(RealEngine, BadPositionIsReportedAndNotSent)
{
    EnginePosition bad = position(start, start);
    // Setting this entry to 6 gives the board sixteen checkers. The EngineError text must say "not
    // sent", so the check happens before anything reaches the program.
    bad[enginepos::OnRoll + 5] = 6;   // sixteen checkers
    int32_t out[256] = {};
    try {
        engine.vbEvaluatePosition(bad.data(), out);
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_TRUE(e.text.contains(QLatin1String("not sent"))) << e.what();
    }
    // A die of 0 also makes the best-move request throw.
    EXPECT_THROW(bestMove(position(start, start), 0, 3), EngineError);
}

// ---- failures of the program itself -----------------------------------------------

namespace {

// A stand-in program, written by the test: it starts and never serves the socket, or
// serves it and never answers. Each start appends a line to a file.
QString writeScript(const QTemporaryDir& dir, const QString& body)
{
    // The script is written into the temporary folder and made readable, writable and executable
    // for its owner, so it can be run as the engine program.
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
    // Each start of the script adds one line, so newlines are counted. A file that cannot be
    // opened, such as one never written, counts 0.
    return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : 0;
}

} // namespace

TEST(EngineProcess, MissingProgramIsReportedAtOnce)
{
    // With a path that does not exist, the first call must throw at once, with text starting with
    // engineNotFoundText.
    GnubgEngine engine({QStringLiteral("/nonexistent/gnubg"), 1000, 1000});
    try {
        engine.vbEvalInitialise();
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_TRUE(e.text.startsWith(engineNotFoundText)) << e.what();
    }
}

TEST(EngineProcess, StartUpCheckNamesTheMissingProgram)
{
    // The problem text names the path it looked for, and a folder is reported as well. The default
    // program, when installed, reports no problem as an empty string.
    EXPECT_EQ(engineProgramProblem(QStringLiteral("/nonexistent/gnubg")),
              engineNotFoundText + QStringLiteral(" (looked for /nonexistent/gnubg)"));
    EXPECT_FALSE(engineProgramProblem(QStringLiteral("/tmp")).isEmpty());   // a folder is no program
    if (QFile::exists(defaultEngineProgram)) {
        EXPECT_EQ(engineProgramProblem(), QString());
    }
}

TEST(EngineProcess, SilentProgramTimesOutAtStart)
{
    QTemporaryDir dir;
    // exec replaces the shell with sleep, so the process stays alive for 30 seconds and never
    // serves the socket.
    const QString program = writeScript(dir, QStringLiteral("#!/bin/sh\nexec sleep 30\n"));
    GnubgEngine engine({program, 300, 300});
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_THROW(engine.vbEvalInitialise(), EngineError);
    // Finishing in under ten seconds shows the start gives up long before sleep ends. Afterwards
    // processId() is 0, so no process is kept.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));   // it does not hang
    EXPECT_EQ(engine.processId(), 0);
}

TEST(EngineProcess, UnansweredRequestRestartsOnceThenReports)
{
    QTemporaryDir dir;
    const QString starts = dir.filePath(QStringLiteral("starts"));
    // Serve the socket named in the command file, read requests, never answer.
    const QString program = writeScript(dir, QStringLiteral(
        "#!/usr/bin/env python3\n"
        "import socket, sys, time\n"
        "open(%1, 'a').write('start\\n')\n"
        "cmd = sys.argv[sys.argv.index('-c') + 1]\n"
        "path = [l.split()[1] for l in open(cmd) if l.startswith('external')][0]\n"
        "s = socket.socket(socket.AF_UNIX); s.bind(path); s.listen(1)\n"
        "c, _ = s.accept()\n"
        "while c.recv(4096): pass\n"
        "time.sleep(30)\n").arg(QLatin1Char('\'') + starts + QLatin1Char('\'')));
    // On each launch the script appends "start" to the starts file. It takes the socket path from
    // the command file's line that starts with "external", then accepts one connection and reads
    // without ever replying.
    GnubgEngine engine({program, 5000, 300});
    try {
        engine.request(QStringLiteral("version"));
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_TRUE(e.text.contains(QLatin1String("did not answer"))) << e.what();
    }
    // Two lines mean the engine restarted the program once after the first unanswered request,
    // then gave up with "did not answer".
    EXPECT_EQ(lines(starts), 2);
}

// ---- the engine's texts --------------------------------------------------------------

TEST(GnubgText, BoardLineOfTheStartPosition)
{
    // These cube fields feed the board line. The expected text is matched whole, so any change in
    // field order or count breaks it.
    EngineCube cube;
    cube.matchLength = 5;
    cube.onMove = 1;
    cube.score[0] = 2;   // the side not on roll
    cube.score[1] = 1;
    EXPECT_EQ(gnubgBoardLine(position(start, start), cube, 1, 3, 1, false),
              QStringLiteral("board:You:GnuBG:5:1:2:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:"
                             "3:1:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:0:0:0:0"));
    // After the cube value and owner change, the second call checks only a run of fields, not the
    // whole line.
    cube.value = 2;
    cube.owner = 0;   // the side not on roll holds the cube
    cube.crawford = false;
    EXPECT_TRUE(gnubgBoardLine(position(start, start), cube, 1, 0, 0, true).contains(QLatin1String(":0:0:0:0:2:0:1:1:1:-1:")));
}

TEST(GnubgText, MoveTexts)
{
    struct Case { const char* text; bool ok; std::vector<CheckerStep> steps; };
    // Points are written one lower (24 becomes 23), the bar becomes 24 and "off" becomes -1. "(2)"
    // repeats a step, "24/20/16" splits into two chained steps, and trailing spaces and empty text
    // are accepted. "25/22 0/x" must fail.
    const Case cases[] = {
        {"24/18 13/9 ", true, {{23, 17}, {12, 8}}},
        {"bar/22* 6/off", true, {{24, 21}, {5, -1}}},
        {"25/22 0/x", false, {}},
        {"8/5(2) 6/3(2)", true, {{7, 4}, {7, 4}, {5, 2}, {5, 2}}},
        {"24/20/16", true, {{23, 19}, {19, 15}}},
        {"", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<CheckerStep> steps;
        EXPECT_EQ(parseGnubgMove(QString::fromLatin1(c.text), steps), c.ok);
        // Steps are compared only when the parse succeeds; a failed parse's output is not checked.
        if (c.ok) {
            EXPECT_EQ(steps, c.steps);
        }
    }
}
