// The engine wrapper over a test double of the engine's judgements.
#include "base/settings.h"
#include "engine/gnu_vb.h"
#include "engine/gnubg_library.h"
#include "support/gnubg_ids.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes every field of the cube into one line, so a recorded call compares the whole cube at
// once. A centred cube of 1 in a 5-point match at 0-0, with Crawford, Jacoby and beaver off, reads
// "1 -1 5 0,0 0 0 0".
QString cubeText(const EngineCube& c)
{
    return QStringLiteral("%1 %2 %3 %4,%5 %6 %7 %8")
        .arg(c.value).arg(c.owner).arg(c.matchLength).arg(c.score[0]).arg(c.score[1])
        .arg(int(c.crawford)).arg(int(c.jacoby)).arg(int(c.beaver));
}

// A test double of the engine's judgements: records each call, answers what it is set to.
class FakeLibrary : public EngineLibrary {
public:
    // Every request in the order it arrived, one line each with its arguments, so a test can
    // compare the exact sequence the wrapper sent.
    QStringList calls;
    // Returned unchanged by bestMove; the tests build it with playOf.
    Play move;
    // Returned unchanged by evaluate; the tests set index 1 to the chance of the side on roll, in
    // hundredths of a percent, and 2 and 3 to its gammon and backgammon chances.
    Evaluation evaluation{};
    CubeAnswer cube;
    int luckValue = 0;
    // Makes both bestMove and acceptsResignation throw EngineError, which the wrapper must report
    // and survive.
    bool failMoves = false;
    // Makes initialise throw, so initialize must report the failure and keep refusing later
    // requests.
    bool failStart = false;
    // A request refused without a word for the player: the program is ending, or the
    // engine still works on an earlier request.
    enum class Refusal { None, Abandoned, Busy } refusal = Refusal::None;
    // Throws the exception matching the current refusal and returns for None. Callers log the call
    // first, so a refused request still shows in calls.
    void refuseWhenSet() const
    {
        if (refusal == Refusal::Abandoned)
            throw EngineAbandoned(QStringLiteral("given up"));
        if (refusal == Refusal::Busy)
            throw EngineBusy(engineBusyText);
    }
    // The cube of the latest cubeDecision, kept whole so a test can check its owner and score
    // fields.
    EngineCube lastCube;

    // "init" is recorded before the failure check, so even a failed start appears in calls.
    void initialise() override
    {
        calls << "init";
        if (failStart)
            throw EngineError(QStringLiteral("GNU Backgammon engine not found"));
    }
    // Never refuses or throws, so chances requests always get an answer in these tests.
    Evaluation evaluate(const EngineBoard&, int onRoll, const EngineCube& c, int plies, bool cubeful) override
    {
        calls << QStringLiteral("evaluate side %1 plies %2 %3 cube %4")
                     .arg(onRoll).arg(plies).arg(cubeful ? "cubeful" : "cubeless").arg(cubeText(c));
        return evaluation;
    }
    // The cube is stored and logged before the refusal check, so a busy or abandoned request still
    // shows what it asked.
    CubeAnswer cubeDecision(const EngineBoard&, int onRoll, const EngineCube& c) override
    {
        lastCube = c;
        calls << QStringLiteral("cube side %1 cube %2").arg(onRoll).arg(cubeText(c));
        refuseWhenSet();
        return cube;
    }
    // The order is log, refusal, failure, then the answer. A refusal therefore wins over failMoves
    // here, while bestMove checks failMoves first.
    bool acceptsResignation(const EngineBoard&, int onRoll, const EngineCube& c, int resigned) override
    {
        calls << QStringLiteral("resignation %1 side %2 cube %3").arg(resigned).arg(onRoll).arg(cubeText(c));
        refuseWhenSet();
        if (failMoves)
            throw EngineError(QStringLiteral("GNU Backgammon has ended"));
        // Taken when the offer is at least the least one taken. With resignationTaken 2, an offer
        // of 1 (normal) is refused and 2 (gammon) is taken.
        return resigned >= resignationTaken;
    }
    // Offers are 1 normal, 2 gammon, 3 backgammon, as the resignation test's calls show.
    int resignationTaken = 1;   // the least resignation taken
    // failMoves is checked before the refusal, so an ended engine is reported even while a refusal
    // is set.
    Play bestMove(const EngineBoard&, int onRoll, const EngineCube& c, int d1, int d2, int plies) override
    {
        calls << QStringLiteral("bestmove side %1 %2-%3 plies %4 cube %5").arg(onRoll).arg(d1).arg(d2).arg(plies).arg(cubeText(c));
        if (failMoves)
            throw EngineError(QStringLiteral("GNU Backgammon has ended"));
        refuseWhenSet();
        return move;
    }
    // Never throws; luckValue decides which luck kind, and so which sound folder, the wrapper
    // picks.
    int luck(const EngineBoard&, int onRoll, const EngineCube& c, int d1, int d2) override
    {
        calls << QStringLiteral("luck side %1 %2-%3 cube %4").arg(onRoll).arg(d1).arg(d2).arg(cubeText(c));
        return luckValue;
    }
};

// Keeps everything the wrapper shows: messages and sound paths in order, the latest pair of
// chances, how often events were pumped, and the wait cursor's last state.
class FakeUi : public EngineUi {
public:
    QStringList messages, sounds;
    QString local, engine;
    int events = 0;
    bool waiting = false;
    // Counted so a test can check the wrapper keeps the interface responsive while the engine
    // works.
    void processEvents() override { ++events; }
    void setWaitCursor(bool on) override { waiting = on; }
    void showWinChances(const QString& l, const QString& e) override { local = l; engine = e; }
    void showMessage(const QString& text) override { messages << text; }
    void playTalkingSound(const QString& path) override { sounds << path; }
};

// Appends the steps in order and sets count to match. Steps are (from, to) in zero-based
// distances: 24 stands for the bar, -1 for off, and -2 ends the list, as the text tests show.
Play playOf(std::initializer_list<CheckerStep> steps)
{
    Play p;
    for (CheckerStep s : steps)
        p.steps[std::size_t(p.count++)] = s;
    return p;
}

// Builds the wrapper over the fakes, with a temporary program folder for sound files. The pick
// callback calls the current pick member through this, so a test can replace pick after
// construction. vb is declared last, so everything it refers to is built before it.
class GnuVbTest : public ::testing::Test {
protected:
    GnuVbTest() : vb(library, settings, ui, programDir.path(), [this] { return pick(); })
    {
        // A quiet middle game: 15 black and 15 white checkers.
        query.board[0][6] = 15;
        query.board[1][6] = 15;
        // Started here and the log cleared, so each test sees only the calls its own requests
        // make.
        vb.initialize(nullptr);
        library.calls.clear();
    }
    // Copies the fixture's board and sets side, cube, match, scores and dice, always at 2 plies.
    // Chances and Luck answer through the interface, not with text, so they return an empty
    // string.
    QString ask(int whichSide, EngineAsk what, int die1 = 0, int die2 = 0, int cube = 1, int ml = 5, int s1 = 0,
                int s2 = 0)
    {
        EngineQuery q = query;
        q.whichSide = whichSide;
        q.cubeVal = cube;
        q.matchLength = ml;
        q.score1 = s1;
        q.score2 = s2;
        q.die1 = die1;
        q.die2 = die2;
        q.plies = 2;
        switch (what) {
        case EngineAsk::Cube: return vb.cubeDecision(q);
        case EngineAsk::Move: return vb.bestMove(q).text;
        case EngineAsk::Resign: return vb.resignDecision(q);
        case EngineAsk::Chances: vb.winningChance(q); return {};
        case EngineAsk::Luck: vb.luck(q); return {};
        }
        return {};
    }
    void addSounds(const QString& folder, int n)
    {
        // Makes the folder under "talking wavs" that the wrapper searches for a luck kind's
        // sounds.
        QDir(programDir.path()).mkpath(QStringLiteral("talking wavs/") + folder);
        // Creates empty files named 0.wav up to n-1; only their names matter. An ASSERT failure
        // here ends only this helper.
        for (int i = 0; i < n; ++i) {
            QFile f(programDir.path() + QStringLiteral("/talking wavs/") + folder + QStringLiteral("/%1.wav").arg(i));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QTemporaryDir programDir;
    FakeLibrary library;
    Settings settings;
    FakeUi ui;
    EngineQuery query;
    // The engine's picks of phrases and luck sounds.
    std::function<double()> pick = [] { return QRandomGenerator::global()->generateDouble(); };
    GnuVB vb;
};

} // namespace

// Local numbering adds one to the step's distance index; the engine's numbering is 24 minus it.
// Example: from 12 to 6 reads "13-7" locally, and from 24 to 18 reads "bar-6" for the engine,
// since 24 is the bar and 24-18 is 6. Every step is followed by two spaces, and pairs counts the
// steps written.
TEST(GnuVbText, MoveTextsInBothNumberings)
{
    struct Case { Play move; bool local; const char* text; int pairs; };
    const Case cases[] = {
        {playOf({{5, -1}}), true, "6-off  ", 1},
        {playOf({{5, -1}}), false, "19-off  ", 1},
        {playOf({{24, 18}}), true, "bar-19  ", 1},
        {playOf({{24, 18}}), false, "bar-6  ", 1},
        {playOf({{12, 6}, {7, 6}}), true, "13-7  8-7  ", 2},
        {playOf({{7, 4}, {7, 4}, {5, 2}, {5, 2}}), true, "8-5  8-5  6-3  6-3  ", 4},
        {playOf({{7, 4}, {3, -2}, {5, 2}}), true, "8-5  ", 1},   // a to of -2 ends the list
        {Play{}, true, "", 0},
    };
    // The traced text names the failing case in the output.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const EngineMove m = moveText(c.move, c.local);
        EXPECT_EQ(m.text, QString::fromLatin1(c.text));
        EXPECT_EQ(m.pairs, c.pairs);
    }
}

// The answer carries the play itself beside its text: the steps written, no more, so
// the game plays what the text says without reading the text back.
TEST(GnuVbText, AMoveCarriesTheStepsItWrites)
{
    // The play returned beside the text must hold exactly the written steps, so a -2 in the middle
    // also cuts the play short.
    struct Case { const char* what; Play move; int count; };
    const Case cases[] = {
        {"two steps", playOf({{12, 6}, {7, 6}}), 2},
        {"a to of -2 ends the list", playOf({{7, 4}, {3, -2}, {5, 2}}), 1},
        {"no play", Play{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The play must not depend on the numbering chosen for the text.
        for (const bool local : {true, false}) {
            const EngineMove m = moveText(c.move, local);
            EXPECT_EQ(m.play.count, c.count);
            EXPECT_EQ(m.play.count, m.pairs);
            for (int i = 0; i < c.count; ++i)
                EXPECT_EQ(m.play.steps[std::size_t(i)], c.move.steps[std::size_t(i)]);
        }
    }
}

// Hundredths become a percentage with trailing zeros dropped: 5230 gives "52.3%" and 5000 gives
// "50%", not "52.30%" or "50.00%".
TEST(GnuVbText, WinChancesFromTheIntegerOutput)
{
    struct Case { int hundredths; const char* text; };
    const Case cases[] = {{5234, "52.34%"}, {4766, "47.66%"}, {5000, "50%"}, {5230, "52.3%"},
                          {1, "0.01%"}, {9999, "99.99%"}, {10000, "100%"}, {0, "0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(winChanceText(c.hundredths), QString::fromLatin1(c.text));
    }
}

// Kinds 5 to 8 belong to side 0 and 1 to 4 to side 1, with 0 meaning no sound. A value exactly on
// a bound gives 0: side 0 gets 0 at 4000, 10000 and -8000, while 4001, 10001 and -8001 give 5, 6
// and 8. Cube and resignation questions give 0 in every case shown, and so do side 1's chances.
TEST(GnuVbText, LuckThresholdsAreStrict)
{
    using A = EngineAsk;
    struct Case { int side; A ask; int r; int kind; };
    const Case cases[] = {
        {0, A::Chances, 4000, 0},  {0, A::Chances, 4001, 5},  {0, A::Move, 9999, 5},     {0, A::Cube, 10000, 0},
        {0, A::Luck, 10001, 6},    {0, A::Chances, -5000, 0}, {0, A::Chances, -5001, 7}, {0, A::Chances, -7999, 7},
        {0, A::Chances, -8000, 0}, {0, A::Chances, -8001, 8}, {0, A::Chances, 0, 0},
        {1, A::Move, 4500, 0},     {1, A::Move, 4501, 1},     {1, A::Luck, 4400, 0},     {1, A::Move, 10000, 0},
        {1, A::Luck, 10001, 2},    {1, A::Move, -5001, 3},    {1, A::Move, -8001, 4},
        {1, A::Cube, 20000, 0},    {1, A::Chances, -9000, 0}, {1, A::Resign, 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << int(c.ask) << " " << c.r);
        EXPECT_EQ(luckKind(c.side, c.ask, c.r), c.kind);
    }
    // The luck kind chooses the folder name under "talking wavs".
    EXPECT_EQ(luckFolder(6), QStringLiteral("u_vlucky"));
    EXPECT_EQ(luckFolder(3), QStringLiteral("g_unlucky"));
}

// The engine, side 1, rolls 6-6. Its text uses the engine's numbering: from 24 to 18 is "bar-6",
// and from 12 to 6 is 24-12 to 24-6, "12-18".
TEST_F(GnuVbTest, EngineMoveIsWrittenInTheEnginesNumberingAndCounted)
{
    library.move = playOf({{24, 18}, {12, 6}});
    EngineQuery q = query;
    q.whichSide = 1;
    q.matchLength = 5;
    q.die1 = q.die2 = 6;
    q.plies = 2;
    // The roll's luck is rated before the move is asked, both at the request's own cube: centred
    // at 1 in a 5-point match.
    const EngineMove m = vb.bestMove(q);
    EXPECT_EQ(m.text, QStringLiteral("bar-6  12-18  "));
    EXPECT_EQ(m.pairs, 2);
    // The luck and the move are judged at the request's cube.
    EXPECT_EQ(library.calls, (QStringList{"luck side 1 6-6 cube 1 -1 5 0,0 0 0 0",
                                          "bestmove side 1 6-6 plies 2 cube 1 -1 5 0,0 0 0 0"}));
    // The wait cursor must be off again, and events pumped at least once, once the answer is back.
    EXPECT_FALSE(ui.waiting);
    EXPECT_GE(ui.events, 1);
}

// When the engine fails, the wrapper still returns a legal play of its own instead of nothing.
TEST_F(GnuVbTest, FailedMoveRequestPlaysOurOwnFirstPlay)
{
    library.failMoves = true;
    query.board[1] = {};
    // A checker at distance 1 is step index 0, which the engine's numbering writes as 24. Both the
    // 3 and the 1 bear off from there.
    query.board[1][1] = 15;   // the engine bears off: 3-1 takes two from its 1 point
    EngineQuery q = query;
    q.whichSide = 1;
    q.die1 = 3;
    q.die2 = 1;
    const EngineMove m = vb.bestMove(q);
    EXPECT_EQ(m.text, QStringLiteral("24-off  24-off  "));
    EXPECT_EQ(m.pairs, 2);
    // One message carries the engine's failure text.
    EXPECT_EQ(ui.messages, QStringList{"error in GetCubActionGNU Backgammon has ended"});
}

// A refusal yields an empty answer, no fallback play and no message, and the wait cursor must be
// cleared as well.
TEST_F(GnuVbTest, ARequestGivenUpOrRefusedWhileTheEngineThinksAnswersNothingAndSaysNothing)
{
    // The engine's own notice has told the player of a refusal already.
    for (const auto refusal : {FakeLibrary::Refusal::Abandoned, FakeLibrary::Refusal::Busy}) {
        SCOPED_TRACE(int(refusal));
        library.refusal = refusal;
        library.cube = {engineout::Double, engineout::Take};
        // A 3-1 roll is given so that a fallback play would be possible, proving none is made.
        EXPECT_EQ(ask(1, EngineAsk::Move, 3, 1), QString());   // no stand-in play either
        EXPECT_EQ(ask(1, EngineAsk::Cube), QString());
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" / ").toStdString();
        EXPECT_FALSE(ui.waiting);
    }
}

// The side on roll's chance goes to whichever side is on roll; the other side gets 10000 minus it,
// here 4766, shown as 47.66%.
TEST_F(GnuVbTest, WinningChancesShowBothSides)
{
    library.evaluation[1] = 5234;   // the side on roll's
    EXPECT_EQ(ask(0, EngineAsk::Chances), QString());
    EXPECT_EQ(ui.local, QStringLiteral("52.34%"));
    EXPECT_EQ(ui.engine, QStringLiteral("47.66%"));
    // No luck without dice; the depth the engine kept from its start, the request's cube.
    EXPECT_EQ(library.calls, QStringList{"evaluate side 0 plies 1 cubeless cube 1 -1 5 0,0 0 0 0"});
    // With the engine on roll the local side's chance is the rest.
    EXPECT_EQ(ask(1, EngineAsk::Chances), QString());
    EXPECT_EQ(ui.local, QStringLiteral("47.66%"));
    EXPECT_EQ(ui.engine, QStringLiteral("52.34%"));
}

// The move is asked at 2 plies. The chances that follow are then asked at 2 plies cubeful, where
// the fixture's first chances were asked at 1 ply cubeless.
TEST_F(GnuVbTest, ChancesAndLuckKeepThePreviousDepthButAskAtTheirOwnCube)
{
    library.move = playOf({{5, 2}});
    ask(1, EngineAsk::Move, 3, 3, 2, 7, 1, 4);
    library.calls.clear();
    // With the local side owning the cube and on roll, the owner reads 1. The side not on roll,
    // the engine with score2 = 1, comes first in the score: "1,3".
    query.blackOwnsCube = true;
    ask(0, EngineAsk::Chances, 5, 2, 4, 7, 3, 1);
    // With dice given, the chances are evaluated first and the roll's luck is rated after.
    EXPECT_EQ(library.calls, (QStringList{"evaluate side 0 plies 2 cubeful cube 4 1 7 1,3 0 0 0",
                                          "luck side 0 5-2 cube 4 1 7 1,3 0 0 0"}));
    library.calls.clear();
    ask(1, EngineAsk::Luck, 6, 5, 4, 7, 3, 1);
    // With the engine on roll, the local side's ownership reads 0 and the scores swap to "3,1".
    EXPECT_EQ(library.calls, QStringList{"luck side 1 6-5 cube 4 0 7 3,1 0 0 0"});
}

// Only the engine resigns here, and only when the local side, on roll, is sure to win. In these
// cases 9999 counts as sure and 9998 does not. In a match the engine resigns a gammon when it is
// sure and plays on for a sure backgammon; in money play it gives up the most it surely loses.
TEST_F(GnuVbTest, ResignationsOfTheEngine)
{
    struct Case {
        const char* name;
        int win, gammon, bg;
        int cube, s1;
        int side;
        const char* result;
        const char* message;
        // A length of 0 marks money play, where resigning a backgammon is allowed.
        int length = 5;   // 0: money play
    };
    const Case cases[] = {
        {"sure single win", 10000, 0, 0, 1, 0, 0, "resign n ", "GnuBG resigns normal"},
        {"sure gammon", 9999, 10000, 0, 1, 0, 0, "resign g ", "GnuBG resigns gammon"},
        {"gammon possible, not sure", 9999, 4000, 0, 1, 0, 0, "", ""},
        {"not sure to win", 9998, 0, 0, 1, 0, 0, "", ""},
        {"wins the match: a phrase", 10000, 3000, 0, 2, 3, 0, "resign n ", "Damn dice :-)"},
        {"never for the engine on roll", 10000, 0, 0, 1, 0, 1, "", ""},
        {"a match: a sure backgammon is played on", 10000, 10000, 10000, 1, 0, 0, "", ""},
        // Money play has no match to win: the engine gives up what it loses.
        {"money: sure single win", 10000, 0, 0, 2, 0, 0, "resign n ", "GnuBG resigns normal", 0},
        {"money: sure gammon", 10000, 10000, 0, 1, 0, 0, "resign g ", "GnuBG resigns gammon", 0},
        {"money: sure backgammon", 10000, 10000, 9999, 4, 0, 0, "resign b ", "GnuBG resigns backgammon", 0},
        {"money: gammon possible, not sure", 10000, 9000, 0, 1, 0, 0, "", "", 0},
        {"money: backgammon possible, not sure", 10000, 10000, 200, 1, 0, 0, "", "", 0},
    };
    // With seven phrases, a pick of 0.5 gives 3.5, the fourth phrase. It is used when the resigned
    // game ends the match: at 3 of 5 with the cube at 2, the local side reaches 5.
    pick = [] { return 0.5; };   // 7 * 0.5 = 3.5: the fourth phrase
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        library.evaluation[1] = c.win;
        library.evaluation[2] = c.gammon;
        library.evaluation[3] = c.bg;
        EXPECT_EQ(ask(c.side, EngineAsk::Resign, 0, 0, c.cube, c.length, c.s1), QString::fromLatin1(c.result));
        EXPECT_EQ(ui.messages.join(QString()), QString::fromLatin1(c.message));
    }
    // The resignation check evaluates from the local side at 0 plies cubeful, whatever depth the
    // fixture's requests carry.
    EXPECT_TRUE(library.calls.filter("evaluate side 0 plies 0 cubeful").size() > 0) << library.calls.join(" / ").toStdString();
}

// In self-play the ordinary resignation notice is kept quiet, but a winning-the-match phrase is
// still shown. At 4 of 5 with the cube at 1 the game ends the match, and pick 0.0 takes the first
// phrase.
TEST_F(GnuVbTest, SelfPlayResignsWithoutMessagesButWithThePhrase)
{
    query.selfPlay = true;
    library.evaluation[1] = 10000;
    EXPECT_EQ(ask(0, EngineAsk::Resign), resignNormal);
    EXPECT_TRUE(ui.messages.isEmpty());
    pick = [] { return 0.0; };
    EXPECT_EQ(ask(0, EngineAsk::Resign, 0, 0, 1, 5, 4), resignNormal);
    EXPECT_EQ(ui.messages, QStringList{"Ok, you win"});
}

// The verdict comes from the engine's decision and take alone. Decision 2 is "TOO GOOD" whatever
// the take, decision 0 is "NO DOUBLE", and the same holds for either side on roll.
TEST_F(GnuVbTest, CubeVerdicts)
{
    struct Case { int decision, take; const char* verdict; };
    const Case cases[] = {{1, 1, "DOUBLE TAKE"}, {1, 0, "DOUBLE PASS"}, {2, 0, "TOO GOOD"},
                          {2, 1, "TOO GOOD"},    {0, 1, "NO DOUBLE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        library.cube = {c.decision, c.take};
        EXPECT_EQ(ask(1, EngineAsk::Cube), QString::fromLatin1(c.verdict));
        EXPECT_EQ(ask(0, EngineAsk::Cube), QString::fromLatin1(c.verdict));
    }
}

// With the cube disabled in the settings, the engine is not consulted at all.
TEST_F(GnuVbTest, DisabledCubeAsksNothing)
{
    settings.prfDisableCube = true;
    library.cube = {1, 1};
    EXPECT_EQ(ask(1, EngineAsk::Cube), QString());
    EXPECT_TRUE(library.calls.isEmpty());
}

// The owner is -1 when centred, 1 when the side on roll owns the cube and 0 when the other side
// owns it. Scores put the side not on roll first: with the local side 2 and the engine 5, local on
// roll gives "5,2".
TEST_F(GnuVbTest, CubeOwnerAndScoresAreTheRealOnes)
{
    struct Case { const char* name; int cube; bool blackOwns; int side; int owner; };
    const Case cases[] = {
        {"centred", 1, false, 0, -1},
        {"local side owns, local on roll", 2, true, 0, 1},
        {"local side owns, engine on roll", 2, true, 1, 0},
        {"engine owns, engine on roll", 4, false, 1, 1},
        {"engine owns, local on roll", 4, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        query.blackOwnsCube = c.blackOwns;
        ask(c.side, EngineAsk::Cube, 0, 0, c.cube, 7, 2, 5);
        EXPECT_EQ(library.lastCube.owner, c.owner);
        // The side not on roll first.
        EXPECT_EQ(library.lastCube.score[0], c.side == 0 ? 5 : 2);
        EXPECT_EQ(library.lastCube.score[1], c.side == 0 ? 2 : 5);
    }
}

// A resignation the local side offers is always asked with the local side on roll, here owning the
// cube, so owner 1 and scores "5,2". The dice are set, yet no luck is rated. An unknown offer such
// as "resign x " gets no answer and asks nothing.
TEST_F(GnuVbTest, TheLocalSidesResignationIsAskedWithItOnRollAndNothingElse)
{
    struct Case {
        const char* offered;
        int taken;   // the least the library takes
        std::optional<bool> answer;
        const char* call;
    } cases[] = {
        {"resign n ", 1, true, "resignation 1 side 0 cube 2 1 7 5,2 0 0 0"},
        {"resign n ", 2, false, "resignation 1 side 0 cube 2 1 7 5,2 0 0 0"},
        {"resign g ", 2, true, "resignation 2 side 0 cube 2 1 7 5,2 0 0 0"},
        {"resign b ", 3, true, "resignation 3 side 0 cube 2 1 7 5,2 0 0 0"},
        {"resign x ", 1, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        library.calls.clear();
        library.resignationTaken = c.taken;
        EngineQuery q = query;
        // Asked from the engine's turn as well: the local side offers it, so it is on roll.
        q.whichSide = 1;
        q.cubeVal = 2;
        q.blackOwnsCube = true;
        q.matchLength = 7;
        q.score1 = 2;
        q.score2 = 5;
        q.die1 = 3;
        q.die2 = 1;
        // nullopt means no answer, which the game must tell apart from a refusal.
        EXPECT_EQ(vb.acceptsResignation(q, QString::fromLatin1(c.offered)), c.answer);
        // No luck is rated and nothing else asked.
        EXPECT_EQ(library.calls, c.call ? QStringList{QString::fromLatin1(c.call)} : QStringList{});
    }
    // A failed answer is told, and is no answer.
    library.failMoves = true;
    ui.messages.clear();
    EXPECT_EQ(vb.acceptsResignation(query, "resign n "), std::nullopt);
    EXPECT_EQ(ui.messages, QStringList{"error in GetCubActionGNU Backgammon has ended"});
    library.failMoves = false;
    library.refusal = FakeLibrary::Refusal::Busy;
    ui.messages.clear();
    EXPECT_EQ(vb.acceptsResignation(query, "resign n "), std::nullopt);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(GnuVbTest, LuckSoundsFromTheKindsFolder)
{
    settings.prfTalkingWavs = true;
    addSounds(QStringLiteral("u_vlucky"), 3);
    const double picks[] = {0.0, 0.34, 0.99};
    int n = 0;
    // The picks repeat in a cycle of three.
    pick = [&] { return picks[n++ % 3]; };
    library.luckValue = 10001;
    for (int i = 0; i < 3; ++i)
        ask(0, EngineAsk::Chances, 5, 2);
    ASSERT_EQ(ui.sounds.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ui.sounds[i].endsWith(QStringLiteral("talking wavs/u_vlucky/%1.wav").arg(i))) << ui.sounds[i].toStdString();
    ui.sounds.clear();
    // Exactly 10000 is on the bound and gives no kind.
    library.luckValue = 10000;             // exactly the bound: silent
    ask(0, EngineAsk::Chances, 5, 2);
    // -9000 counts as very unlucky, but no folder was made for it, so nothing plays.
    library.luckValue = -9000;             // very unlucky, but its folder holds nothing
    ask(0, EngineAsk::Chances, 5, 2);
    EXPECT_TRUE(ui.sounds.isEmpty());
}

// The luck 5000 for the engine's move falls in a side-1 kind; "g_lucky" is the only folder holding
// a file. It must play only with talking sounds on and outside self-play, where luck is not even
// asked.
TEST_F(GnuVbTest, NoLuckInSelfPlayOrWithSoundsOff)
{
    addSounds(QStringLiteral("g_lucky"), 1);
    library.luckValue = 5000;
    ask(1, EngineAsk::Move, 4, 4);
    EXPECT_TRUE(ui.sounds.isEmpty());   // talking sounds off
    settings.prfTalkingWavs = true;
    query.selfPlay = true;
    library.calls.clear();
    ask(1, EngineAsk::Move, 4, 4);
    EXPECT_TRUE(ui.sounds.isEmpty());
    EXPECT_TRUE(library.calls.filter("luck").isEmpty());
    query.selfPlay = false;
    ask(1, EngineAsk::Move, 4, 4);
    EXPECT_EQ(ui.sounds.size(), 1);
}

// When a side has all 15 checkers borne off, the wrapper asks the engine nothing and answers with
// empty text.
TEST_F(GnuVbTest, AFinishedGameAsksNothing)
{
    query.board[0] = {};
    query.board[0][0] = 15;   // the local side has borne off everything
    EXPECT_EQ(ask(0, EngineAsk::Resign, 3, 1), QString());
    EXPECT_TRUE(library.calls.isEmpty());
}

// Until initialize succeeds, requests return empty and reach no engine, but legal plays are
// counted without the engine. A 3-1 from one stack is expected to allow two plays: one checker
// each, or one checker with both dice.
TEST(GnuVbStart, InitializeStartsTheEngineOrSaysWhyNot)
{
    FakeLibrary library;
    Settings settings;
    FakeUi ui;
    GnuVB vb(library, settings, ui, QString());
    EngineQuery q;
    q.board[0][6] = 15;
    q.board[1][6] = 15;
    library.cube = {1, 1};
    // Before the start nothing is asked, but legal moves are counted all the same.
    EXPECT_EQ(vb.cubeDecision(q), QString());
    EXPECT_TRUE(library.calls.isEmpty());
    EXPECT_EQ(vb.legalMoveCount(q.board, 0, 3, 1).count, 2);
    QString why;
    // why is filled only on failure; on success it is only "init" that matters.
    EXPECT_TRUE(vb.initialize(&why));
    EXPECT_EQ(library.calls, QStringList{"init"});
    EXPECT_EQ(vb.cubeDecision(q), QStringLiteral("DOUBLE TAKE"));

    FakeLibrary missing;
    missing.failStart = true;
    // A failed start must leave the wrapper refusing requests, just as before any start.
    GnuVB broken(missing, settings, ui, QString());
    EXPECT_FALSE(broken.initialize(&why));
    EXPECT_TRUE(why.contains(QLatin1String("not found")));
    EXPECT_EQ(broken.cubeDecision(q), QString());
}

namespace {

// Runs against the installed engine and skips when it is missing. The pick is fixed at 0.0, so any
// phrase is the first one.
class GnuVbRealEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(defaultEngineProgram))
            GTEST_SKIP() << "gnubg is not installed";
        ASSERT_TRUE(vb.initialize(nullptr));
    }
    GnubgLibrary library;
    Settings settings;
    FakeUi ui;
    // The first phrase whenever the engine picks one.
    GnuVB vb{library, settings, ui, QString(), [] { return 0.0; }};
};

using Stacks = std::initializer_list<std::pair<int, int>>;

// The local side's and the engine's checkers, (distance, count) each; those not named
// are borne off.
EngineBoard boardOf(Stacks local, Stacks engine)
{
    // Stacks are added, so a distance named twice adds up. The borne-off count at distance 0 is 15
    // minus what stands on the board.
    EngineBoard board{};
    for (auto [distance, count] : local)
        board[0][std::size_t(distance)] += count;
    for (auto [distance, count] : engine)
        board[1][std::size_t(distance)] += count;
    board[0][0] = 15 - checkersOnBoard(board, 0);
    board[1][0] = 15 - checkersOnBoard(board, 1);
    return board;
}

} // namespace

// The local side is on roll after the engine's move. The engine resigns only when gnubg rates the
// local side a sure winner: 100% in the 1-point race, 0% and no resignation when the engine bears
// off next.
TEST_F(GnuVbRealEngine, ResignsOnlyWhenTheLocalSideHasWon)
{
    const Stacks lostRace = {{9, 1}, {8, 1}, {6, 3}, {5, 3}, {4, 1}};
    const Stacks lastThree = {{1, 1}, {2, 1}, {3, 1}};
    struct Case {
        const char* name;
        Stacks local, engine;
        int length, score1, score2, crawford;
        const char* resign;
        const char* message;
        const char* localChance;
    };
    // The local side is on roll after the engine's move; the chances are gnubg's own.
    const Case cases[] = {
        {"1-point match, the engine bears off next", lostRace, lastThree, 1, 0, 0, 0, "", "", "0%"},
        {"1-point match, the local side bears off next", lastThree, lostRace, 1, 0, 0, 0, "resign n ", "Ok, you win",
         "100%"},
        {"Crawford game, the local side needs doubles", {{6, 2}}, {{1, 1}}, 7, 0, 6, 1, "", "", "11.11%"},
        {"Crawford game, a sure gammon for the local side", {{1, 2}}, {{7, 5}, {8, 5}, {9, 5}}, 3, 0, 2, 1, "resign g ",
         "GnuBG resigns gammon", "100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        EngineQuery q;
        q.board = boardOf(c.local, c.engine);
        q.matchLength = c.length;
        q.score1 = c.score1;
        q.score2 = c.score2;
        q.isCrawford = c.crawford;
        EXPECT_EQ(vb.resignDecision(q), QString::fromLatin1(c.resign));
        EXPECT_EQ(ui.messages.join(u'/'), QString::fromLatin1(c.message));
        EXPECT_EQ(ui.local, QString::fromLatin1(c.localChance));
    }
}

// The local side on roll offers a resignation; GNU Backgammon's own judgement (the
// external interface's "resignation" answer, as its players judge one) decides. A
// checker still back says nothing by itself: the engine takes a single game whenever
// playing on could give it no more.
TEST_F(GnuVbRealEngine, TheEngineTakesAResignationAsItJudgesThePosition)
{
    // Each position asks all three offers. Whatever is taken at one level must be taken at every
    // higher one, as every case shows.
    const Stacks start = {{24, 2}, {13, 5}, {8, 3}, {6, 5}};
    const Stacks farAhead = {{20, 1}, {3, 5}, {2, 5}, {1, 4}};   // one checker back, the race won
    const Stacks stuck = {{18, 15}};          // outside the engine's home board
    const Stacks trapped = {{23, 15}};        // in the engine's home board
    const Stacks lastTwo = {{1, 2}};          // the engine bears off next
    struct Case {
        const char* name;
        Stacks local, engine;
        int length;
        bool normal, gammon, backgammon;   // taken
    };
    // Opening positions take every offer: playing on could give the engine no more than a
    // resignation hands it.
    const Case cases[] = {
        {"money: the opening", start, start, 0, true, true, true},
        {"7-point match: the opening", start, start, 7, true, true, true},
        {"money: a checker back, the local side the favourite", farAhead, {{10, 15}}, 0, true, true, true},
        {"5-point match: a checker back, the local side the favourite", farAhead, {{10, 15}}, 5, true, true, true},
        {"money: a sure gammon", stuck, lastTwo, 0, false, true, true},
        {"money: a sure backgammon", trapped, lastTwo, 0, false, false, true},
        {"7-point match: a sure backgammon", trapped, lastTwo, 7, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineQuery q;
        q.board = boardOf(c.local, c.engine);
        q.matchLength = c.length;
        EXPECT_EQ(vb.acceptsResignation(q, resignNormal), std::optional<bool>(c.normal));
        EXPECT_EQ(vb.acceptsResignation(q, resignGammon), std::optional<bool>(c.gammon));
        EXPECT_EQ(vb.acceptsResignation(q, resignBackgammon), std::optional<bool>(c.backgammon));
    }
}

// The verdict depends on the score and cube as they stand. The same race gives "DOUBLE PASS" at
// 4-2 and "DOUBLE TAKE" at 2-4 of 7.
TEST_F(GnuVbRealEngine, CubeVerdictsAreJudgedAtTheScoreAsItStands)
{
    const Stacks nearlyARace = {{4, 2}, {5, 3}, {6, 5}, {8, 3}, {13, 2}};
    const Stacks behindIt = {{4, 2}, {5, 2}, {6, 5}, {8, 3}, {13, 3}};
    const Stacks raceAhead = {{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}};
    const Stacks raceBehind = {{7, 3}, {8, 3}, {9, 3}, {10, 3}, {12, 3}};
    struct Case {
        const char* name;
        Stacks onRoll, other;
        int whichSide, length, score1, score2, cube;
        bool blackOwnsCube;
        const char* verdict;   // gnubg's own proper cube action at 0 plies
    };
    const Case cases[] = {
        {"post-Crawford, the local side 1-4 of 5", nearlyARace, behindIt, 0, 5, 1, 4, 1, false, "DOUBLE PASS"},
        {"post-Crawford, a sure gammon for the local side at 0-2 of 3", {{1, 2}}, {{7, 5}, {8, 5}, {9, 5}}, 0, 3, 0, 2, 1,
         false, "TOO GOOD"},
        {"the local side redoubles to 8 at 1-0 of 7", nearlyARace, behindIt, 0, 7, 1, 0, 4, true, "NO DOUBLE"},
        {"the engine doubles at 4-2 of 7", raceAhead, raceBehind, 1, 7, 2, 4, 1, false, "DOUBLE PASS"},
        {"the engine doubles at 2-4 of 7", raceAhead, raceBehind, 1, 7, 4, 2, 1, false, "DOUBLE TAKE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The board always lists the local side first, so the side on roll's stacks go first only
        // when the local side is on roll.
        const bool local = c.whichSide == 0;
        const EngineQuery q{.board = local ? boardOf(c.onRoll, c.other) : boardOf(c.other, c.onRoll),
                            .whichSide = c.whichSide,
                            .cubeVal = c.cube,
                            .blackOwnsCube = c.blackOwnsCube,
                            .matchLength = c.length,
                            .score1 = c.score1,
                            .score2 = c.score2};
        EXPECT_EQ(vb.cubeDecision(q), QString::fromLatin1(c.verdict));
    }
}

namespace {

// A winning chance as shown ("78.39%") in hundredths of a percent.
int shownHundredths(const QString& label) { return qRound(label.chopped(1).toDouble() * 100); }

} // namespace

// gnubg's own chances, from "gnubg -t" at 0 plies on the position ("set matchid",
// "set board", "eval": the Win column is the side on roll's).
TEST_F(GnuVbRealEngine, ChancesAreThoseOfThePositionAsItStandsWhoeverIsOnRoll)
{
    struct Case {
        const char* name;
        const char* positionId;
        const char* matchId;
        int onRollWins;   // hundredths of a percent
    };
    const Case cases[] = {
        // After the local side's move the engine is on roll.
        {"7-point match, the engine owns the cube at 2 and is on roll", "7rwbAAC27QEAWA", "AQHgACAAIAAA", 2161},
        {"money, the engine to answer the local side's opening 3-1", "sGfwATDgc/ABMA", "MAEAAAAAAAAE", 4490},
        {"5-point match, the local side owns the cube, the engine on roll in a race", "4O7uAADA3Z0DAA",
         "EQGgADAACAAA", 2256},
        {"the Crawford game, the engine on roll", "dwcADLC77QAAAA", "sAHgAGAAGAAA", 7671},
        // After the engine's dance the local side is on roll.
        {"money, the local side on roll in a race", "4M7dAQDg7u4AAA", "cAkAAAAAAAAE", 7152},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position and match come from gnubg's own identifiers, so the query matches what the
        // command line evaluated.
        const EngineQuery q = gnubgids::query(c.positionId, c.matchId);
        // A request at another cube and score first: the chances must not use its state.
        EngineQuery other = q;
        other.whichSide = 1 - q.whichSide;
        other.cubeVal = 8;
        other.blackOwnsCube = !q.blackOwnsCube;
        other.matchLength = 11;
        other.score1 = 3;
        other.score2 = 9;
        other.isCrawford = 0;
        vb.cubeDecision(other);
        vb.winningChance(q);
        // gnubg's figure is the side on roll's. With the engine on roll at 2161, the local side
        // must show 10000-2161 = 7839, within one hundredth for rounding, and the pair must sum to
        // exactly 10000.
        const int local = q.whichSide == 0 ? c.onRollWins : 10000 - c.onRollWins;
        EXPECT_NEAR(shownHundredths(ui.local), local, 1) << ui.local.toStdString();
        EXPECT_EQ(shownHundredths(ui.local) + shownHundredths(ui.engine), 10000);
    }
}

// gnubg's own proper cube actions, from "gnubg -t" at 0 plies ("hint"). The Match IDs
// of money play but one say the Jacoby rule is off, as the game plays.
TEST_F(GnuVbRealEngine, MoneyCubeIsJudgedUnderTheRulesOfTheGame)
{
    struct Case {
        const char* name;
        const char* positionId;
        const char* matchId;
        const char* verdict;
    };
    const Case cases[] = {
        {"a certain gammon, centred cube: too good, play on for it", "wPd9AAA7AAAAAA", "cAkAAAAAAAAE", "TOO GOOD"},
        {"the same under the Jacoby rule: double, pass", "wPd9AAA7AAAAAA", "cAkAAAAAAAAA", "DOUBLE PASS"},
        {"the engine's certain gammon: too good", "wPd9AAA7AAAAAA", "MAEAAAAAAAAE", "TOO GOOD"},
        {"gammonish: too good", "AODhfWB3dwcAAA", "cAkAAAAAAAAE", "TOO GOOD"},
        {"a race: double, take", "4M7dAQDg7u4AAA", "cAkAAAAAAAAE", "DOUBLE TAKE"},
        {"a race: redouble, pass", "+L4PAAB3dwcAAA", "UQkAAAAAAAAE", "DOUBLE PASS"},
        {"the other side owns the cube: no double", "+L4PAAB3dwcAAA", "QQkAAAAAAAAE", "NO DOUBLE"},
    };
    // Each case checks the verdict gnubg gives at 0 plies for that position and match.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vb.cubeDecision(gnubgids::query(c.positionId, c.matchId)), QString::fromLatin1(c.verdict));
    }
}

// The local side on roll after the engine's move; gnubg's own chances ("eval" at 0
// plies: Win, W(g), W(bg)) decide what the engine gives up.
TEST_F(GnuVbRealEngine, InMoneyPlayTheEngineGivesUpWhatItLosesAndInAMatchAsTheMatchStands)
{
    struct Case {
        const char* name;
        const char* positionId;
        const char* matchId;
        int win, gammon, backgammon;   // gnubg's, hundredths of a percent
        const char* resign;
        const char* message;
    };
    const Case cases[] = {
        {"money: a certain single game", "u9sGAIABAAAAAA", "cAkAAAAAAAAE", 10000, 0, 0, "resign n ",
         "GnuBG resigns normal"},
        {"money: a certain gammon", "wPd9AAA7AAAAAA", "cAkAAAAAAAAE", 10000, 10000, 0, "resign g ",
         "GnuBG resigns gammon"},
        {"money: a certain backgammon", "AADg/w8DAAAAAA", "cAkAAAAAAAAE", 10000, 10000, 10000, "resign b ",
         "GnuBG resigns backgammon"},
        {"money: a gammonish close-out is played on", "4N3BAWDbtgMGAA", "cAkAAAAAAAAE", 9701, 9437, 95, "", ""},
        {"7-point match: a certain backgammon is played on", "AADg/w8DAAAAAA", "cAngAAAAAAAA", 10000, 10000, 10000,
         "", ""},
        {"7-point match at 5-0, the engine's cube at 2: the game wins the match", "wPd9AAA7AAAAAA", "QQngAAAAKAAA",
         10000, 10000, 0, "resign n ", "Ok, you win"},
    };
    // Each position has the local side on roll, which the assertion confirms before any
    // resignation is judged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        const EngineQuery q = gnubgids::query(c.positionId, c.matchId);
        ASSERT_EQ(q.whichSide, 0);
        EXPECT_EQ(vb.resignDecision(q), QString::fromLatin1(c.resign));
        EXPECT_EQ(ui.messages.join(u'/'), QString::fromLatin1(c.message));
        EXPECT_NEAR(shownHundredths(ui.local), c.win, 1);
        // The engine's own cubeless evaluation at 0 plies shows that the gammon and backgammon
        // chances are those the names describe.
        const Evaluation e = library.evaluate(q.board, 0, EngineCube{.matchLength = q.matchLength}, 0, false);
        EXPECT_NEAR(e[2], c.gammon, 1);
        EXPECT_NEAR(e[3], c.backgammon, 1);
    }
}

namespace {

// The real engine's judgements, with the cube of every luck request and its answer kept.
class LuckRecorder : public EngineLibrary {
public:
    // Forwards every judgement to the real engine. For luck it also keeps the cube asked and the
    // answer returned, in order.
    explicit LuckRecorder(EngineLibrary& real) : real_(real) {}
    void initialise() override { real_.initialise(); }
    Evaluation evaluate(const EngineBoard& b, int onRoll, const EngineCube& c, int plies, bool cubeful) override
    {
        return real_.evaluate(b, onRoll, c, plies, cubeful);
    }
    CubeAnswer cubeDecision(const EngineBoard& b, int onRoll, const EngineCube& c) override
    {
        return real_.cubeDecision(b, onRoll, c);
    }
    bool acceptsResignation(const EngineBoard& b, int onRoll, const EngineCube& c, int resigned) override
    {
        return real_.acceptsResignation(b, onRoll, c, resigned);
    }
    Play bestMove(const EngineBoard& b, int onRoll, const EngineCube& c, int d1, int d2, int plies) override
    {
        return real_.bestMove(b, onRoll, c, d1, d2, plies);
    }
    int luck(const EngineBoard& b, int onRoll, const EngineCube& c, int d1, int d2) override
    {
        // The cube is kept before the engine answers, so a throwing call still leaves its cube.
        cubes.push_back(c);
        lucks.push_back(real_.luck(b, onRoll, c, d1, d2));
        return lucks.back();
    }
    std::vector<EngineCube> cubes;
    std::vector<int> lucks;

private:
    EngineLibrary& real_;
};

} // namespace

TEST_F(GnuVbRealEngine, TheLuckOfARollIsJudgedAtTheCubeAndScoreAsTheyStand)
{
    LuckRecorder recorder(library);
    // A second wrapper over the recorder, so the cube of its luck requests can be seen; it must be
    // started on its own.
    GnuVB judged(recorder, settings, ui, QString());
    ASSERT_TRUE(judged.initialize(nullptr));
    struct Case {
        const char* name;
        const char* positionId;
        const char* matchId;   // with the roll
        // The roller is always side 1 here: owner 1 in both cases, as the roller owns the cube,
        // and the score of the side not rolling first.
        EngineCube cube;       // as the engine counts it, the side on roll its side 1
    };
    const Case cases[] = {
        {"7-point match at 1-5, the local side owns the cube at 2 and rolls 6-4", "sGfwATDgc/ABMA", "UQnzAFAACAAA",
         {.value = 2, .owner = 1, .matchLength = 7, .score = {5, 1}}},
        {"7-point match at 1-5, the engine owns the cube at 2 and rolls 6-4", "sGfwATDgc/ABMA", "AQHzAFAACAAA",
         {.value = 2, .owner = 1, .matchLength = 7, .score = {1, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineQuery q = gnubgids::query(c.positionId, c.matchId);
        // Confirms the match identifier carries a 6-4 roll before its luck is rated.
        ASSERT_EQ(q.die1 * 10 + q.die2, 64);
        // The other side's cube question just before, at its own state.
        EngineQuery before = q;
        before.whichSide = 1 - q.whichSide;
        before.die1 = before.die2 = 0;
        judged.cubeDecision(before);
        // Cleared after the cube question, so only the luck request's own cube is checked.
        recorder.cubes.clear();
        recorder.lucks.clear();
        judged.luck(q);
        ASSERT_EQ(recorder.cubes.size(), 1u);
        const EngineCube& asked = recorder.cubes.front();
        EXPECT_EQ((std::array{asked.value, asked.owner, asked.matchLength, asked.score[0], asked.score[1]}),
                  (std::array{c.cube.value, c.cube.owner, c.cube.matchLength, c.cube.score[0], c.cube.score[1]}));
        // The luck must equal the engine's answer at the expected cube, so a wrong owner or score
        // order would change the value or fail the cube check above.
        EXPECT_EQ(recorder.lucks.front(), library.luck(q.board, q.whichSide, c.cube, 6, 4));
    }
}
