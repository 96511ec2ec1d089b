#include "game_fixture.h"
#include "positions.h"
#include <QRegularExpression>
#include <algorithm>

namespace {

using Label = GameLabel;

// Offline against the engine: the board reader plays the engine's side.
class OfflineTurns : public GameFixture {
protected:
    void SetUp() override
    {
        gs.isBot = true;
        gs.isPlaying = true;
        gs.isLogging = true;
        gs.isMatch = true;
        gs.gameInit = true;
        gs.facts.player1 = "You";
        gs.facts.player2 = "GnuBG";
    }
    // After the engine's roll and move, the local side doubles; the engine answers
    // the cube question with the verdict given (none when empty).
    void offerLocalDouble(std::deque<QString> verdict)
    {
        game.processBoardOutput(startLine("You", "GnuBG", 0, 0, 6, 1));
        engine.answers = std::move(verdict);
        gs.ismyTurn = true;
        gs.die1 = 0;
        gs.die2 = 0;
        gs.turnPhase = TurnPhase::Double;
        gs.pickUpArmed = true;
        feed.lines.clear();
        game.pickUp();
    }
};

TEST_F(OfflineTurns, TheLocalSideDancesAndTheEngineRolls)
{
    engine.legal = {0, 0};
    engine.answers = {"NO DOUBLE"};
    settings.prfSDance = true;
    settings.prfDelay = 0.0125;
    game.processBoardOutput(startLine("You", "GnuBG", 6, 6, 0, 0));
    EXPECT_EQ(terminal.lines.first(), "You can't move.");
    EXPECT_EQ(lines.gameLog.first(), "You can't move.");
    EXPECT_TRUE(sound.played.contains("dance"));
    // The delay halves to the even neighbour. The local roll shown waits nothing, the
    // dance its delay and half a second; the engine's roll shown waits its delay and half
    // a second, and the engine, which cannot move either, pauses as long and hands the
    // turn back.
    EXPECT_EQ(pauses.paused, (std::vector<int>{0, 12, 500, 512, 12}));
    EXPECT_TRUE(gs.ismyTurn);
    EXPECT_EQ(engine.queries, (QStringList{"cube", "", "gwc"}));
    // The engine's roll is logged and read at once.
    ASSERT_EQ(lines.gameLog.size(), 4);
    EXPECT_TRUE(lines.gameLog[1].startsWith("GnuBG rolls "));
    EXPECT_TRUE(lines.gameLog[2].startsWith("board:You:GnuBG:"));
    EXPECT_EQ(lines.gameLog[3], "GnuBG can't move.");
    EXPECT_TRUE(feed.lines.isEmpty());
    EXPECT_TRUE(terminal.lines[1].startsWith("GnuBG rolls "));
}

TEST_F(OfflineTurns, TheEngineDoublesInsteadOfRolling)
{
    engine.legal = {0, 0};
    engine.answers = {"DOUBLE TAKE"};
    game.processBoardOutput(startLine("You", "GnuBG", 6, 6, 0, 0));
    EXPECT_TRUE(gs.isDoubled);
    EXPECT_EQ(ui.enabled[GameControl::Accept], true);
    EXPECT_EQ(feed.lines, QStringList{"GnuBG doubles. Type 'accept' or 'reject'."});
}

TEST_F(OfflineTurns, NobodyDoublesInTheCrawfordGameOrInAOnePointMatch)
{
    struct Case { const char* name; int score1, score2, length; };
    const Case cases[] = {{"Crawford game", 4, 2, 5}, {"1-point match", 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gs.crawfordDone = false;
        gs.lastMatchLength = -1;   // a new header
        gs.gameOver = true;        // nothing rolls on after the dance
        engine.queries.clear();
        engine.legal = {0, 0};
        engine.answers = {"DOUBLE TAKE", "DOUBLE TAKE"};
        // The local side dances: the engine is not asked whether to double.
        game.processBoardOutput(startLine("You", "GnuBG", 6, 6, 0, 0, 25, c.score1, c.score2, c.length));
        EXPECT_FALSE(engine.queries.contains("cube")) << engine.queries.join(u',').toStdString();
        EXPECT_FALSE(gs.isDoubled);
        // Nor does a click on the cube offer a double.
        gs.gameOver = false;
        reporter.asked.clear();
        gs.ismyTurn = true;
        gs.turnPhase = TurnPhase::Double;
        gs.pickUpArmed = true;
        game.pickUp();
        EXPECT_FALSE(engine.queries.contains("cube"));
        EXPECT_TRUE(reporter.asked.isEmpty());
        EXPECT_EQ(gs.theCubeVal, 1);
    }
}

TEST_F(OfflineTurns, InSelfPlayTheDoubleOnADanceIsTakenAtTheTurnedCube)
{
    gs.selfPlay = true;
    engine.legal = {0, 0};
    engine.answers = {"DOUBLE TAKE"};
    game.processBoardOutput(startLine("You", "GnuBG", 6, 6, 0, 0));
    EXPECT_TRUE(std::find(pauses.paused.begin(), pauses.paused.end(), 2500) != pauses.paused.end());   // the answer comes after a pause
    EXPECT_TRUE(terminal.lines.contains("You accept the double. The cube shows 2."));
    EXPECT_TRUE(gs.blackOwnsCube);
    EXPECT_FALSE(gs.isDoubled);
    // And the engine rolls: its board line is read at once.
    EXPECT_TRUE(terminal.lines.filter(QRegularExpression("^GnuBG rolls ")).size() == 1);
    EXPECT_TRUE(terminal.lines.contains("GnuBG can't move"));
}

TEST_F(OfflineTurns, TheEngineMovesAndTheLocalSideRolls)
{
    engine.legal = {2, 0};
    engine.answers = {"12-18 19-20", "no"};   // its move, then no resignation
    gs.AskToDouble = false;
    gs.lastMatchLength = 5;   // the same header as before: no new match
    game.processBoardOutput(startLine("You", "GnuBG", 0, 0, 6, 1));
    EXPECT_EQ(engine.queries, (QStringList{"move", "resign"}));
    EXPECT_EQ(lines.gameLog.first(), "GnuBG moves 12-18 19-20");
    EXPECT_EQ(whiteCheckersOn(gs, 18), 1);
    EXPECT_EQ(whiteCheckersOn(gs, 20), 1);
    EXPECT_TRUE(offline.calls.contains("end:"));
    EXPECT_TRUE(gs.ismyTurn);
    // The local side's roll, logged and read at once.
    ASSERT_EQ(lines.gameLog.size(), 3);
    EXPECT_TRUE(lines.gameLog[1].startsWith("You roll "));
    EXPECT_TRUE(lines.gameLog[2].startsWith("board:You:GnuBG:"));
    EXPECT_EQ(ui.text(Label::Status), "You  rolled " + QString::number(gs.die1) + " and " + QString::number(gs.die2));
    EXPECT_TRUE(terminal.lines.last().startsWith("You roll "));
}

// The engine's answer is played as it was typed: its steps move the checkers, and its
// text goes only to the log and the server pane, never read back into a move.
TEST_F(OfflineTurns, TheEnginesPlayIsMovedAsTypedAndItsTextOnlyWritten)
{
    engine.legal = {2, 0};
    EngineMove answer{QStringLiteral("written only  "), 2};
    answer.play.steps[0] = {12, 6};   // white's 12 to 18
    answer.play.steps[1] = {5, 4};    // white's 19 to 20
    answer.play.count = 2;
    engine.move = answer;
    engine.answers = {"no"};   // no resignation
    gs.AskToDouble = false;
    gs.lastMatchLength = 5;
    game.processBoardOutput(startLine("You", "GnuBG", 0, 0, 6, 1));
    EXPECT_EQ(engine.queries, (QStringList{"move", "resign"}));
    EXPECT_EQ(whiteCheckersOn(gs, 18), 1);
    EXPECT_EQ(whiteCheckersOn(gs, 20), 1);
    EXPECT_EQ(lines.gameLog.first(), "GnuBG moves written only  ");
    EXPECT_TRUE(terminal.lines.contains("GnuBG moves written only  "));
    // Nothing in the pane says a move could not be read.
    EXPECT_TRUE(terminal.lines.filter(QStringLiteral("Error in")).isEmpty());
}

TEST_F(OfflineTurns, TheEngineResigns)
{
    // A backgammon only in money play, where the engine gives up what it loses.
    for (const QString& resign : {resignGammon, resignBackgammon}) {
        SCOPED_TRACE(resign.toStdString());
        SetUp();
        gs.gameOver = false;
        offline.calls.clear();
        engine.legal = {2, 0};
        engine.answers = {"12-18 19-20", resign};
        game.processBoardOutput(startLine("You", "GnuBG", 0, 0, 6, 1));
        EXPECT_EQ(blackCheckersOn(gs, place::BlackTray), 15);
        EXPECT_TRUE(gs.gameOver);   // no pips left: the next game starts
        EXPECT_EQ(offline.calls, (QStringList{"end:" + resign, "start"}));
    }
}

TEST_F(OfflineTurns, AScoreCountedDuringTheReadStays)
{
    engine.legal = {2, 0};
    engine.answers = {"12-18 19-20", "no"};
    gs.isMatchOver = true;   // the engine's move ends the match: no next game
    offline.onGameEnd = [this](const QString&) { gs.facts.score2 = 5; };
    game.processBoardOutput(startLine("You", "GnuBG", 0, 0, 6, 1, 25, 2, 3, 5));
    EXPECT_EQ(gs.facts.opponentScore(), 5);
}

TEST_F(OfflineTurns, TheEngineDances)
{
    engine.legal = {0, 0};
    gs.AskToDouble = true;
    game.processBoardOutput(startLine("You", "GnuBG", 0, 0, 6, 1));
    EXPECT_EQ(lines.gameLog, QStringList{"GnuBG can't move."});
    EXPECT_TRUE(terminal.lines.contains("GnuBG can't move"));
    EXPECT_EQ(engine.queries, (QStringList{"", "gwc"}));
    EXPECT_EQ(gs.die1, 0);
    EXPECT_TRUE(gs.ismyTurn);
    EXPECT_EQ(view.cleared.back(), DiceArea::Both);
    EXPECT_TRUE(feed.lines.isEmpty());       // asked to double: the player rolls or doubles
}

TEST_F(OfflineTurns, TheChancesAfterTheLocalMoveAreAskedWithTheEngineOnRollAtTheCubeAsItStands)
{
    settings.prfChance = true;
    settings.prfGnuPlyEval = 2;
    game.processBoardOutput(startLine("You", "GnuBG", 6, 1, 0, 0, 25, 2, 3, 7));
    gs.theCubeVal = 4;
    gs.blackOwnsCube = true;
    engine.chanceQueries.clear();
    gs.ismyTurn = false;   // the move is entered: the pick-up commits it
    gs.pickUpArmed = false;
    game.pickUp();
    // The first request of the commit; the engine's turn follows.
    ASSERT_FALSE(engine.chanceQueries.empty());
    const EngineQuery& q = engine.chanceQueries.front();
    EXPECT_EQ(q.whichSide, 1);
    EXPECT_EQ(q.board, gs.engineBoard);
    EXPECT_EQ((std::array{q.cubeVal, int(q.blackOwnsCube), q.matchLength, q.score1, q.score2, q.plies}),
              (std::array{4, 1, 7, 2, 3, 2}));
}

TEST_F(OfflineTurns, TheEngineTakesTheLocalDouble)
{
    offerLocalDouble({"NO DOUBLE"});
    EXPECT_EQ(gs.theCubeVal, 2);
    EXPECT_FALSE(gs.blackOwnsCube);
    EXPECT_EQ(view.cubes.back(), std::make_pair(2, 2));
    EXPECT_TRUE(lines.gameLog.contains("GnuBG accepts the double. The cube shows 2."));
    EXPECT_FALSE(gs.AskToDouble);
    EXPECT_TRUE(lines.gameLog.last().startsWith("board:You:GnuBG:"));   // and the local side rolls at once
    EXPECT_GT(gs.die1, 0);
    EXPECT_TRUE(server.sent.isEmpty());
}

TEST_F(OfflineTurns, ALocalDoubleWithoutTheEnginesVerdictLeavesTheCube)
{
    settings.prfSDouble = true;
    const auto cubesBefore = view.cubes.size();
    offerLocalDouble({});   // the engine gives no cube verdict
    EXPECT_EQ(engine.queries.last(), "cube");
    EXPECT_EQ(gs.theCubeVal, 1);
    EXPECT_FALSE(gs.blackOwnsCube);
    EXPECT_EQ(view.cubes.size(), cubesBefore);   // never shown offered
    EXPECT_FALSE(sound.played.contains("ding"));
    EXPECT_FALSE(lines.gameLog.contains("You double. Please wait for GnuBG to accept or reject."));
    const QString said = "GnuBG gave no answer to the double: the cube stays at 1.";
    EXPECT_EQ(terminal.lines.last(), said);
    EXPECT_EQ(ui.text(Label::Status), said);
    EXPECT_TRUE(gs.ismyTurn);                     // the player may still roll
    EXPECT_FALSE(gs.pickUpArmed);
    EXPECT_TRUE(feed.lines.isEmpty());
    EXPECT_TRUE(offline.calls.filter("refused").isEmpty());
}

} // namespace
