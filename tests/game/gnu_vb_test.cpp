/*
 * Tests the GnuVB engine bridge and the offline rating helpers against a FakeEngine that logs each
 * call as a line of text and a FakeUi that records what would be shown or played. The free
 * functions are checked case by case: move text in both numberings, win chance text, luck kinds
 * and their folders, and rating updates. The fixture builds one GnuVB over the fakes, a fresh
 * GameState and Settings, and a temporary program directory. Each test drives GnuVB through
 * getCubeActionBestMove with an action word. It then reads back the returned text, the state, the
 * engine's call log and the UI record.
 */
#include "game/game_state.h"
#include "game/gnu_vb.h"
#include "game/offline_rating.h"
#include "base/settings.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <deque>

namespace {

// A test double of the engine layer: records each call, answers from queues.
class FakeEngine : public Engine {
public:
    QStringList calls;
    // Four from/to pairs in engine indices; a to of -2 ends the list, so these defaults read as no
    // play.
    std::array<int32_t, 8> move = {-1, -2, -1, -2, -1, -2, -1, -2};
    std::array<int32_t, 8> pubeval = {-1, -2, -1, -2, -1, -2, -1, -2};
    // The tests read index 1 as the win chance in hundredths, and 2 and 3 as the gammon and
    // backgammon chances.
    int32_t evaluation[6] = {};
    // Index 0 is the cube decision (0 no double, 1 double, 2 too good) and index 1 is take (1) or
    // pass (0).
    int32_t cube[2] = {};
    int32_t luck = 0;
    bool failMoves = false;
    bool failStart = false;
    int32_t lastOwner = 0, lastScore[2] = {};

    void vbEvalInitialise() override
    {
        calls << "init";
        // The call is logged before the throw, so a failed start still shows "init".
        if (failStart)
            throw EngineError(QStringLiteral("GNU Backgammon engine not found"));
    }
    void vbSetEvalContext(int32_t plies, int32_t a, int32_t b, int32_t c, int32_t cubeful) override
    {
        calls << QStringLiteral("context %1 %2 %3 %4 %5").arg(plies).arg(a).arg(b).arg(c).arg(cubeful);
    }
    void vbSetCubeInfo(int32_t value, int32_t owner, int32_t onMove, int32_t ml, const int32_t* score,
                       int32_t crawford, int32_t jacoby, int32_t beaver) override
    {
        lastOwner = owner;
        lastScore[0] = score[0];
        lastScore[1] = score[1];
        calls << QStringLiteral("cubeinfo %1 %2 %3 %4 %5,%6 %7 %8 %9")
                     .arg(value).arg(owner).arg(onMove).arg(ml).arg(score[0]).arg(score[1])
                     .arg(crawford).arg(jacoby).arg(beaver);
    }
    int32_t vbEvaluatePosition(const int32_t*, int32_t* out) override
    {
        calls << "evaluate";
        std::copy(evaluation, evaluation + 6, out);
        return 0;
    }
    void vbEvaluatePositionCubeful(const int32_t*, int32_t* out, int32_t plies) override
    {
        calls << QStringLiteral("cubeful %1").arg(plies);
        out[0] = cube[0];
        out[1] = cube[1];
    }
    int32_t vbFindBestMove(int32_t* best, int32_t d1, int32_t d2, const int32_t*) override
    {
        calls << QStringLiteral("bestmove %1 %2").arg(d1).arg(d2);
        // Throwing after the log makes GnuVB fall back to vbFindPubevalMove, whose answer is
        // pubeval.
        if (failMoves)
            throw EngineError(QStringLiteral("GNU Backgammon has ended"));
        std::copy(move.begin(), move.end(), best);
        return 0;
    }
    int32_t vbLuckAnalysis(const int32_t*, int32_t d1, int32_t d2, int32_t) override
    {
        calls << QStringLiteral("luck %1 %2").arg(d1).arg(d2);
        return luck;
    }
    void vbFindPubevalMove(int32_t, int32_t, const int32_t*, int32_t* best) override
    {
        calls << "pubeval";
        std::copy(pubeval.begin(), pubeval.end(), best);
    }
};

class FakeUi : public GnuVbUi {
public:
    QStringList messages, sounds;
    QString local, engine;
    int events = 0;
    bool waiting = false;
    void processEvents() override { ++events; }
    void setWaitCursor(bool on) override { waiting = on; }
    void showWinChances(const QString& l, const QString& e) override { local = l; engine = e; }
    void showMessage(const QString& text) override { messages << text; }
    void playTalkingSound(const QString& path) override { sounds << path; }
};

class GnuVbTest : public ::testing::Test {
protected:
    // The temporary directory serves as the program directory, so talking sounds are looked up
    // under it and each test starts with none.
    GnuVbTest() : vb(engine, state, settings, ui, programDir.path())
    {
        // A quiet middle game: 15 black and 15 white checkers.
        state.engineBoard[0][6] = 15;
        state.engineBoard[1][6] = 15;
    }
    // The last argument, 2, appears as the plies of the move query's context; the resign and cube
    // queries use 0 plies whatever it is.
    QString ask(int whichSide, const QString& action, int die1 = 0, int die2 = 0, int cube = 1, int ml = 5,
                int s1 = 0, int s2 = 0)
    {
        return vb.getCubeActionBestMove(whichSide, cube, ml, s1, s2, 0, 0, 0, die1, die2, action, 2);
    }
    void addSounds(const QString& folder, int n)
    {
        // Creates n empty files named 0.wav to n-1.wav; a failed open ends only this helper, not
        // the test.
        QDir(programDir.path()).mkpath(QStringLiteral("talking wavs/") + folder);
        for (int i = 0; i < n; ++i) {
            QFile f(programDir.path() + QStringLiteral("/talking wavs/") + folder + QStringLiteral("/%1.wav").arg(i));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QTemporaryDir programDir;
    FakeEngine engine;
    GameState state;
    Settings settings;
    FakeUi ui;
    GnuVB vb;
};

} // namespace

TEST(GnuVbText, MoveTextsInBothNumberings)
{
    // In engine indices 24 is the bar and -1 is off. Local numbering prints the index plus one (18
    // -> 19), the other prints 24 minus it (18 -> 6), and each pair is followed by two spaces.
    struct Case { std::array<int32_t, 8> move; bool local; const char* text; int pairs; };
    const Case cases[] = {
        {{5, -1, -1, -2, -1, -2, -1, -2}, true, "6-off  ", 1},
        {{5, -1, -1, -2, -1, -2, -1, -2}, false, "19-off  ", 1},
        {{24, 18, -1, -2, -1, -2, -1, -2}, true, "bar-19  ", 1},
        {{24, 18, -1, -2, -1, -2, -1, -2}, false, "bar-6  ", 1},
        {{12, 6, 7, 6, -1, -2, -1, -2}, true, "13-7  8-7  ", 2},
        {{7, 4, 7, 4, 5, 2, 5, 2}, true, "8-5  8-5  6-3  6-3  ", 4},
        {{7, 4, 3, -2, 5, 2, 5, 2}, true, "8-5  ", 1},   // a to of -2 ends the list
        {{-1, -2, -1, -2, -1, -2, -1, -2}, true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int pairs = -1;
        EXPECT_EQ(moveText(c.move.data(), c.local, &pairs), QString::fromLatin1(c.text));
        EXPECT_EQ(pairs, c.pairs);
    }
}

TEST(GnuVbText, WinChancesFromTheIntegerOutput)
{
    // Trailing zeros of the fraction are dropped, so 5230 gives 52.3% and 5000 gives 50%.
    struct Case { int hundredths; const char* text; };
    const Case cases[] = {{5234, "52.34%"}, {4766, "47.66%"}, {5000, "50%"}, {5230, "52.3%"},
                          {1, "0.01%"}, {9999, "99.99%"}, {10000, "100%"}, {0, "0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(winChanceText(c.hundredths), QString::fromLatin1(c.text));
    }
}

TEST(GnuVbText, LuckThresholdsAreStrict)
{
    struct Case { int side; const char* action; int r; int kind; };
    // For side 0 the kinds are 5 lucky (4000 < r < 10000), 6 very lucky (r > 10000), 7 unlucky
    // (-8000 < r < -5000) and 8 very unlucky (r < -8000). Side 1 uses kinds 1 to 4 in the same
    // order, its lucky band starting above 4500, and counts only the move and empty actions. Each
    // bound tested gives 0.
    const Case cases[] = {
        {0, "gwc", 4000, 0},   {0, "gwc", 4001, 5},    {0, "move", 9999, 5},  {0, "cube", 10000, 0},
        {0, "", 10001, 6},     {0, "gwc", -5000, 0},   {0, "gwc", -5001, 7},  {0, "gwc", -7999, 7},
        {0, "gwc", -8000, 0},  {0, "gwc", -8001, 8},   {0, "gwc", 0, 0},
        {1, "move", 4500, 0},  {1, "move", 4501, 1},   {1, "", 4400, 0},      {1, "move", 10000, 0},
        {1, "", 10001, 2},     {1, "move", -5001, 3},  {1, "move", -8001, 4},
        {1, "cube", 20000, 0}, {1, "gwc", -9000, 0},   {1, "resign", 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.action << " " << c.r);
        EXPECT_EQ(luckKind(c.side, QString::fromLatin1(c.action), c.r), c.kind);
    }
    EXPECT_EQ(luckFolder(6), QStringLiteral("u_vlucky"));
    EXPECT_EQ(luckFolder(3), QStringLiteral("g_unlucky"));
}

TEST_F(GnuVbTest, EngineMoveIsWrittenInTheEnginesNumberingAndCounted)
{
    // Side 1 is written in the engine's numbering: 24 -> bar, 18 -> 6, 12 -> 12, 6 -> 18; the two
    // pairs make the legal move count 2.
    engine.move = {24, 18, 12, 6, -1, -2, -1, -2};
    state.ismyTurn = false;
    state.legalMoveCtr = 0;
    EXPECT_EQ(ask(1, gnuaction::move, 6, 6), QStringLiteral("bar-6  12-18  "));
    EXPECT_EQ(state.legalMoveCtr, 2);
    // Luck is asked first because dice were given. The cube info then has owner -1 for the centred
    // cube of 1 and the engine (1) on move.
    EXPECT_EQ(engine.calls, (QStringList{"luck 6 6", "cubeinfo 1 -1 1 5 0,0 0 0 0", "context 2 8 1600 0 1",
                                         "bestmove 6 6"}));
    EXPECT_FALSE(ui.waiting);
    EXPECT_GE(ui.events, 1);
}

TEST_F(GnuVbTest, FailedMoveRequestPlaysOurOwnFirstPlay)
{
    engine.failMoves = true;
    // The fallback is written in the same numbering: 7 -> 17, 4 -> 20, 5 -> 19.
    engine.pubeval = {7, 4, 5, 4, -1, -2, -1, -2};
    state.ismyTurn = false;
    EXPECT_EQ(ask(1, gnuaction::move, 3, 1), QStringLiteral("17-20  19-20  "));
    // The engine's error text follows the fixed prefix with no separator.
    EXPECT_EQ(ui.messages, QStringList{"error in GetCubActionGNU Backgammon has ended"});
    EXPECT_EQ(state.legalMoveCtr, 2);
}

TEST_F(GnuVbTest, WinningChancesShowBothSides)
{
    // 5234 is shown for the local side; the engine gets 10000 - 5234 = 4766 hundredths.
    engine.evaluation[1] = 5234;
    EXPECT_EQ(ask(0, gnuaction::gwc), QString());
    EXPECT_EQ(ui.local, QStringLiteral("52.34%"));
    EXPECT_EQ(ui.engine, QStringLiteral("47.66%"));
    EXPECT_EQ(engine.calls, QStringList{"evaluate"});   // no luck without dice
}

TEST_F(GnuVbTest, ResignationsOfTheEngine)
{
    struct Case { const char* name; int win, gammon, bg; int cube, s1; int side; const char* result; const char* message; };
    // In the match case s1 of 3 plus the cube of 2 reaches the length of 5, so a phrase replaces
    // the plain notice. A sure single win needs exactly 10000: 9998 with no gammon gives nothing.
    const Case cases[] = {
        {"sure single win", 10000, 0, 0, 1, 0, 0, "resign n ", "GnuBG resigns normal"},
        {"sure gammon", 9999, 10000, 0, 1, 0, 0, "resign g ", "GnuBG resigns gammon"},
        {"gammon possible, not sure", 9999, 4000, 0, 1, 0, 0, "", ""},
        {"not sure to win", 9998, 0, 0, 1, 0, 0, "", ""},
        {"wins the match: a phrase", 10000, 3000, 0, 2, 3, 0, "resign n ", "Damn dice :-)"},
        {"never for the engine on roll", 10000, 0, 0, 1, 0, 1, "", ""},
    };
    vb.setRandom([] { return 0.5; });   // 7 * 0.5 = 3.5: the fourth phrase
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        engine.evaluation[1] = c.win;
        engine.evaluation[2] = c.gammon;
        engine.evaluation[3] = c.bg;
        EXPECT_EQ(ask(c.side, gnuaction::resign, 0, 0, c.cube, 5, c.s1), QString::fromLatin1(c.result));
        EXPECT_EQ(ui.messages.join(QString()), QString::fromLatin1(c.message));
    }
    // The resign query sets its context with 0 plies, not the 2 that ask passes.
    EXPECT_TRUE(engine.calls.contains("context 0 8 1600 0 1"));
}

TEST_F(GnuVbTest, SelfPlayResignsWithoutMessagesButWithThePhrase)
{
    // In self-play the plain resign notice is not shown.
    state.selfPlay = true;
    engine.evaluation[1] = 10000;
    EXPECT_EQ(ask(0, gnuaction::resign), resignNormal);
    EXPECT_TRUE(ui.messages.isEmpty());
    vb.setRandom([] { return 0.0; });
    // s1 of 4 plus the cube of 1 wins the 5-point match, so a phrase still shows; the pick of 0.0
    // gives the first phrase.
    EXPECT_EQ(ask(0, gnuaction::resign, 0, 0, 1, 5, 4), resignNormal);
    EXPECT_EQ(ui.messages, QStringList{"Ok, you win"});
}

TEST_F(GnuVbTest, CubeVerdicts)
{
    struct Case { int decision, take; const char* verdict; bool engineTurnEnds; };
    // Decision 1 is a double whose verdict the take decides; decisions 2 and 0 ignore the take.
    const Case cases[] = {{1, 1, "DOUBLE TAKE", true}, {1, 0, "DOUBLE PASS", true}, {2, 0, "TOO GOOD", false},
                          {2, 1, "TOO GOOD", false},   {0, 1, "NO DOUBLE", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        engine.cube[0] = c.decision;
        engine.cube[1] = c.take;
        state.ismyTurn = true;
        EXPECT_EQ(ask(1, gnuaction::cube), QString::fromLatin1(c.verdict));
        // A double with the engine (side 1) on roll clears ismyTurn.
        EXPECT_EQ(state.ismyTurn, !c.engineTurnEnds);
        state.ismyTurn = true;
        EXPECT_EQ(ask(0, gnuaction::cube), QString::fromLatin1(c.verdict));
        EXPECT_TRUE(state.ismyTurn);   // only the engine's double ends its turn
    }
    EXPECT_TRUE(engine.calls.contains("cubeful 0"));
}

TEST_F(GnuVbTest, DisabledCubeAsksNothing)
{
    settings.prfDisableCube = true;
    engine.cube[0] = 1;
    state.ismyTurn = true;
    EXPECT_EQ(ask(1, gnuaction::cube), QString());
    EXPECT_TRUE(state.ismyTurn);
    // With the cube disabled nothing reaches the engine, not even the cube info.
    EXPECT_TRUE(engine.calls.isEmpty());
}

TEST_F(GnuVbTest, CubeOwnerAndScoresAreTheRealOnes)
{
    struct Case { const char* name; int cube; bool blackOwns; int side; int owner; };
    // The owner is -1 for the centred cube of 1. Otherwise it is 1 when the owning side is on roll
    // and 0 when it is not; blackOwns marks the local side as owner.
    const Case cases[] = {
        {"centred", 1, false, 0, -1},
        {"local side owns, local on roll", 2, true, 0, 1},
        {"local side owns, engine on roll", 2, true, 1, 0},
        {"engine owns, engine on roll", 4, false, 1, 1},
        {"engine owns, local on roll", 4, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.blackOwnsCube = c.blackOwns;
        // Length 7 with s1 of 2 and s2 of 5: with side 0 on roll the engine receives the scores
        // 5,2.
        ask(c.side, gnuaction::cube, 0, 0, c.cube, 7, 2, 5);
        EXPECT_EQ(engine.lastOwner, c.owner);
        // The side not on roll first.
        EXPECT_EQ(engine.lastScore[0], c.side == 0 ? 5 : 2);
        EXPECT_EQ(engine.lastScore[1], c.side == 0 ? 2 : 5);
    }
}

TEST_F(GnuVbTest, LuckSoundsFromTheKindsFolder)
{
    settings.prfTalkingWavs = true;
    addSounds(QStringLiteral("u_vlucky"), 3);
    // The three picks land in turn on files 0, 1 and 2 of the three.
    const double picks[] = {0.0, 0.34, 0.99};
    int n = 0;
    vb.setRandom([&] { return picks[n++ % 3]; });
    // 10001 on side 0 with gwc is kind 6, whose folder is u_vlucky.
    engine.luck = 10001;
    for (int i = 0; i < 3; ++i)
        ask(0, gnuaction::gwc, 5, 2);
    ASSERT_EQ(ui.sounds.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ui.sounds[i].endsWith(QStringLiteral("talking wavs/u_vlucky/%1.wav").arg(i))) << ui.sounds[i].toStdString();
    ui.sounds.clear();
    engine.luck = 10000;             // exactly the bound: silent
    ask(0, gnuaction::gwc, 5, 2);
    engine.luck = -9000;             // very unlucky, but its folder holds nothing
    ask(0, gnuaction::gwc, 5, 2);
    EXPECT_TRUE(ui.sounds.isEmpty());
}

TEST_F(GnuVbTest, NoLuckInSelfPlayOrWithSoundsOff)
{
    addSounds(QStringLiteral("g_lucky"), 1);
    engine.luck = 5000;
    // Side 1 with the move action and luck 5000 is kind 1, above its 4500 floor; the last ask
    // plays the one g_lucky file for it.
    ask(1, gnuaction::move, 4, 4);
    EXPECT_TRUE(ui.sounds.isEmpty());   // talking sounds off
    settings.prfTalkingWavs = true;
    state.selfPlay = true;
    engine.calls.clear();
    ask(1, gnuaction::move, 4, 4);
    EXPECT_TRUE(ui.sounds.isEmpty());
    // In self-play the engine is not even asked for luck.
    EXPECT_FALSE(engine.calls.contains("luck 4 4"));
    state.selfPlay = false;
    ask(1, gnuaction::move, 4, 4);
    EXPECT_EQ(ui.sounds.size(), 1);
}

TEST_F(GnuVbTest, InitializeStartsTheEngineOrSaysWhyNot)
{
    QString why;
    EXPECT_TRUE(vb.initialize(&why));
    EXPECT_TRUE(state.isBot);
    // Initialising logs a 1-ply context that is not cubeful and a cube info of value 1 with owner
    // 0.
    EXPECT_EQ(engine.calls, (QStringList{"init", "context 1 8 1600 0 0", "cubeinfo 1 0 0 0 0,0 0 0 0"}));
    FakeEngine missing;
    missing.failStart = true;
    GameState other;
    // A second GnuVB over its own state shows that a failed start leaves isBot false and puts the
    // engine's error text in why.
    GnuVB broken(missing, other, settings, ui, programDir.path());
    EXPECT_FALSE(broken.initialize(&why));
    EXPECT_FALSE(other.isBot);
    EXPECT_TRUE(why.contains(QLatin1String("not found")));
}

TEST(OfflineRating, AfterWinsAndLosses)
{
    struct Case { int you, gnu, length; bool won; int youAfter, gnuAfter; };
    // In every case the two ratings move by the same amount in opposite directions. A win at 1500
    // against 1600 over 3 points gains 4, a win at 1600 against 1500 gains 3, and a 1-point loss
    // between equals costs 2.
    const Case cases[] = {
        {1500, 1500, 5, true, 1504, 1496},
        {1500, 1600, 3, true, 1504, 1596},
        {1500, 1600, 3, false, 1497, 1603},
        {1600, 1500, 3, true, 1603, 1497},
        {1500, 1500, 1, false, 1498, 1502},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.you << "/" << c.gnu << " " << c.length << (c.won ? " won" : " lost"));
        const OfflineRatings r = updatedRatings({c.you, c.gnu}, c.length, c.won);
        EXPECT_EQ(r.you, c.youAfter);
        EXPECT_EQ(r.gnu, c.gnuAfter);
    }
    // "You" is padded with three spaces so that both labels have the same width before the number.
    EXPECT_EQ(localRatingLabel({1504, 1496}), QStringLiteral("You   1504"));
    EXPECT_EQ(engineRatingLabel({1504, 1496}), QStringLiteral("GnuBG 1496"));
}
