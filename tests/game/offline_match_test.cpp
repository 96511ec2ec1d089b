#include "game_fixture.h"
#include "positions.h"
#include "offline_fixture.h"
#include "game/side_names.h"
#include <algorithm>
#include <functional>

namespace {

using Label = GameLabel;

// Records each announced line with the playing flag at that moment (the dispatcher
// logs lines of a match only while it is being played).
struct RecordingFeed : BuiltLines {
    RecordingFeed(MatchEvents& events, const GameState& gs) : BuiltLines(events)
    {
        onLine = [this, &gs](const QString&) { playing.push_back(gs.isPlaying); };
    }
    std::vector<bool> playing;
};

class OfflineMatchTest : public GameFixture {
protected:
    OfflineMatchTest()
    {
        settings.prfRatingYou = 1500;
        settings.prfRatingGnu = 1500;
        gs.isBot = true;
        gs.isMatch = true;
        gs.isPlaying = true;
        gs.isLogging = true;
        gs.facts.length = MatchLength::points(5);
    }
    RecordingFeed recFeed{events, gs};
    ScriptedDice scripted;
    bool engineStarts = true;
    PlayParts ctx2{{lines, engine, server, sound, pauses, scripted, reporter}, gs, settings, offline, events, blink};
    MatchPlay game2{ctx2};
    OfflineMatch match{ctx2, game2, settings, [this](QString* why) {
                           if (!engineStarts)
                               *why = QStringLiteral("GNU Backgammon engine not found");
                           return engineStarts;
                       }};
};

} // namespace

TEST_F(OfflineMatchTest, OpeningRollWithTheLocalSideFirst)
{
    scripted.next = {4, 4, 1, 3};   // a doublet is rolled again; the engine's die comes first
    settings.prfChance = true;
    match.showStartBoard();
    EXPECT_EQ(recFeed.lines,
              (QStringList{"Starting a new game with GnuBG.", "You rolled 3 , GnuBG rolled 1", "It's your turn to move."}));
    // The board line goes to the match log and to the game, which shows the roll.
    EXPECT_EQ(lines.gameLog, QStringList{"board:You:GnuBG:5:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:"
                                         "1:3:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:1:0:0"});
    EXPECT_EQ(gs.die1, 3);
    EXPECT_EQ(gs.die2, 1);
    EXPECT_TRUE(gs.ismyTurn);
    EXPECT_TRUE(gs.isPlaying);
    EXPECT_TRUE(gs.isLogging);
    EXPECT_EQ(gs.theCubeVal, 1);
    EXPECT_EQ(ui.chances, (std::vector<std::pair<QString, QString>>{{"50.00%", "50.00%"}}));
}

TEST_F(OfflineMatchTest, OpeningRollWithTheEngineFirstInNackgammon)
{
    scripted.next = {5, 2};
    settings.prfNack = true;
    gs.facts.score1 = 1;
    gs.facts.score2 = 2;
    match.showStartBoard();
    ASSERT_EQ(recFeed.lines.size(), 3);
    EXPECT_EQ(recFeed.lines[1], "You rolled 2 , GnuBG rolled 5");
    EXPECT_EQ(recFeed.lines[2], "GnuBG makes the first move.");
    ASSERT_FALSE(lines.gameLog.isEmpty());
    EXPECT_EQ(lines.gameLog[0], "board:You:GnuBG:5:1:2:0:-2:-2:0:0:0:4:0:3:0:0:0:-4:4:0:0:0:-3:0:-4:0:0:0:2:2:0:1:"
                                "0:0:5:2:1:1:1:0:1:-1:0:25:0:0:0:0:2:1:0:0");
    EXPECT_FALSE(gs.ismyTurn);
}

TEST_F(OfflineMatchTest, GamePointsFromCubeAndResignation)
{
    struct Case { const char* text; int cube; int points; const char* box; const char* resigns; };
    const Case cases[] = {{"resign n ", 1, 1, "You win 1 point", "GnuBG resigns normal"},
                          {"resign g ", 1, 2, "You win 2 points", "GnuBG resigns gammon"},
                          {"resign b ", 2, 6, "You win 6 points", "GnuBG resigns backgammon"},
                          {"resign n ", 0, 1, "You win 1 point", "GnuBG resigns normal"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        match.showStartBoard();   // a new game
        gs.facts.score1 = 0;
        gs.facts.length = MatchLength::points(7);
        gs.theCubeVal = c.cube;
        gs.blackPips = 0;
        reporter.messages.clear();
        lines.gameLog.clear();
        terminal.lines.clear();
        match.checkOfflineGameEnd(QString::fromLatin1(c.text));
        EXPECT_TRUE(gs.gameOver);
        EXPECT_EQ(gs.facts.localScore(), c.points);
        EXPECT_EQ(ui.texts[Label::Score1], QString::number(c.points));
        EXPECT_EQ(reporter.messages, QStringList{c.box});
        const QString score = QStringLiteral("score in 7 point match: You-%1 GnuBG-0").arg(c.points);
        // One point is written "1 point" in the log as in the pane.
        const QString won = c.points == 1 ? QStringLiteral("You win the game and get 1 point. Congratulations!")
                                          : QStringLiteral("You win the game and get %1 points. Congratulations!").arg(c.points);
        const QString resigns = QString::fromLatin1(c.resigns);
        EXPECT_EQ(lines.gameLog, QStringList({resigns, won, score}));
        EXPECT_EQ(terminal.lines, QStringList({resigns, won, score}));
        // The game is over: the status no longer asks for a roll.
        EXPECT_EQ(ui.texts[Label::Status], won);
    }
}

TEST_F(OfflineMatchTest, AGameIsScoredOnce)
{
    gs.facts.length = MatchLength::points(7);
    gs.blackPips = 0;
    match.checkOfflineGameEnd(QString::fromLatin1("resign g "));
    match.checkOfflineGameEnd(QString());   // a second caller after the same bear-off
    match.engineRefusesDouble();
    EXPECT_EQ(gs.facts.localScore(), 2);
    EXPECT_EQ(reporter.messages, QStringList{"You win 2 points"});
}

TEST_F(OfflineMatchTest, NoGameEndWhileBothSidesHavePips)
{
    gs.blackPips = 10;
    gs.whitePips = 20;
    match.checkOfflineGameEnd(QString());
    EXPECT_FALSE(gs.gameOver);
    EXPECT_EQ(gs.facts.localScore() + gs.facts.opponentScore(), 0);
}

TEST_F(OfflineMatchTest, LocalSideWinsTheMatchAndTheRatings)
{
    gs.facts.player1 = sidename::you;
    gs.facts.player2 = sidename::engine;
    gs.facts.length = MatchLength::points(3);
    gs.facts.score1 = 2;
    gs.blackPips = 0;
    match.checkOfflineGameEnd(QStringLiteral("resign n "));
    ASSERT_EQ(recFeed.lines, QStringList{"You win the 3 point match 3-0"});
    EXPECT_TRUE(recFeed.playing[0]);
    EXPECT_TRUE(gs.isMatchOver);
    EXPECT_FALSE(gs.isPlaying);
    EXPECT_EQ(settings.prfRatingYou, 1503);
    EXPECT_EQ(settings.prfRatingGnu, 1497);
    EXPECT_EQ(ui.texts[Label::Player1], "You   1503");
    EXPECT_EQ(ui.texts[Label::Player2], "GnuBG 1497");
    // The labels show the ratings; the names stay names for the rules that read them.
    EXPECT_EQ(gs.facts.player1, sidename::you);
    EXPECT_EQ(gs.facts.player2, sidename::engine);
}

// The hint shows the engine's play for the local side as typed, in the local numbering.
TEST_F(OfflineMatchTest, TheHintShowsTheEnginesPlayAsTyped)
{
    setSide(gs.blackCheckers, {{8, 2}, {6, 13}});
    setSide(gs.whiteCheckers, {{20, 15}});
    gs.blackTurnStart = gs.blackCheckers;
    gs.whiteTurnStart = gs.whiteCheckers;
    gs.ismyTurn = true;
    gs.die1 = 3;
    gs.die2 = 2;
    EngineMove answer{QStringLiteral("8-5  8-6  "), 2};
    answer.play.steps[0] = {7, 4};
    answer.play.steps[1] = {7, 5};
    answer.play.count = 2;
    engine.move = answer;
    gs.selfPlay = true;   // played, not only previewed
    match.toggleDouble();
    EXPECT_EQ(blackCheckersOn(gs, 8), 0);
    EXPECT_EQ(blackCheckersOn(gs, 5), 1);
    EXPECT_EQ(blackCheckersOn(gs, 6), 14);
}

// Whether the engine played for the local side before the match ended: one self-play
// step, and whether self-play was then ended with Esc so the user played on.
struct SelfPlayedMatch {
    const char* name;
    bool engineStep;
    bool userTookOver;
    int you, gnu;
};

class RatingAfterSelfPlay : public OfflineMatchTest, public ::testing::WithParamInterface<SelfPlayedMatch> {};

TEST_P(RatingAfterSelfPlay, OnlyAMatchThePlayerPlayedHimselfMovesHisRating)
{
    const SelfPlayedMatch& c = GetParam();
    if (c.engineStep) {
        gs.selfPlay = true;
        gs.ismyTurn = true;
        gs.die1 = 3;
        gs.die2 = 1;
        match.toggleDouble();   // the engine is asked for the local side's move
        ASSERT_EQ(engine.queries, QStringList{"move"});
    }
    if (c.userTookOver)
        match.keyPress(27);
    gs.facts.length = MatchLength::points(3);
    gs.facts.score1 = 2;
    gs.blackPips = 0;
    match.checkOfflineGameEnd(QStringLiteral("resign n "));
    ASSERT_TRUE(gs.isMatchOver);
    EXPECT_EQ(settings.prfRatingYou, c.you);
    EXPECT_EQ(settings.prfRatingGnu, c.gnu);
    EXPECT_EQ(ui.texts[Label::Player1], QStringLiteral("You   %1").arg(c.you));
    EXPECT_EQ(ui.texts[Label::Player2], QStringLiteral("GnuBG %1").arg(c.gnu));
}

INSTANTIATE_TEST_SUITE_P(, RatingAfterSelfPlay,
                         ::testing::Values(SelfPlayedMatch{"playedHimself", false, false, 1503, 1497},
                                           SelfPlayedMatch{"watchedTheEngine", true, false, 1500, 1500},
                                           SelfPlayedMatch{"tookOverFromTheEngine", true, true, 1500, 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineMatchTest, EngineWinsTheMatchWithItsLineInTheLog)
{
    gs.facts.length = MatchLength::points(5);
    gs.facts.score2 = 3;
    gs.facts.score1 = 1;
    gs.blackPips = 30;
    gs.whitePips = 0;
    settings.prfRatingYou = 1500;
    settings.prfRatingGnu = 1600;
    match.checkOfflineGameEnd(QStringLiteral("resign g "));
    ASSERT_EQ(recFeed.lines, QStringList{"GnuBG wins the 5 point match 5-1"});
    EXPECT_TRUE(recFeed.playing[0]);   // still playing: the match log gets it
    EXPECT_TRUE(gs.isMatchOver);
    EXPECT_LT(settings.prfRatingYou, 1500);
}

TEST_F(OfflineMatchTest, TheMatchsLastGameIsLoggedBeforeTheMatchEnds)
{
    gs.isLogging = true;
    gs.facts.length = MatchLength::points(3);
    gs.facts.score1 = 2;
    gs.blackPips = 0;
    match.checkOfflineGameEnd(QStringLiteral("resign g "));
    // So the match file made of the log ends with the match, as the engine's import reads it.
    EXPECT_EQ(lines.gameLog, (QStringList{"GnuBG resigns gammon", "You win the game and get 2 points. Congratulations!",
                                          "score in 3 point match: You-4 GnuBG-0"}));
    EXPECT_EQ(recFeed.lines, QStringList{"You win the 3 point match 4-0"});
    // The labels show the final score and the status the result, not a roll.
    EXPECT_EQ(ui.texts[Label::Score1], "4");
    EXPECT_EQ(ui.texts[Label::Status], "You win the 3 point match 4-0");
    EXPECT_TRUE(terminal.lines.contains("GnuBG resigns gammon"));
}

TEST_F(OfflineMatchTest, EnginePassesTheLocalDoubleAtTwoAllInThree)
{
    gs.facts.length = MatchLength::points(3);
    gs.facts.score1 = 2;
    gs.facts.score2 = 2;
    gs.theCubeVal = 2;   // doubled already
    match.engineRefusesDouble();
    EXPECT_EQ(gs.facts.localScore(), 3);
    EXPECT_EQ(lines.gameLog, (QStringList{"You double. Please wait for GnuBG to accept or reject.",
                                          "GnuBG gives up. You win 1 point.", "score in 3 point match: You-3 GnuBG-2"}));
    EXPECT_EQ(recFeed.lines, QStringList{"You win the 3 point match 3-2"});
    EXPECT_TRUE(gs.isMatchOver);
    EXPECT_EQ(settings.prfRatingYou, 1503);
}

TEST_F(OfflineMatchTest, EnginePassesAndTheNextGameStarts)
{
    gs.theCubeVal = 4;
    scripted.next = {2, 6};
    match.engineRefusesDouble();
    EXPECT_EQ(gs.facts.localScore(), 2);
    EXPECT_EQ(lines.gameLog[1], "GnuBG gives up. You win 2 points.");
    EXPECT_EQ(reporter.messages, QStringList{"You win 2 points"});
    ASSERT_FALSE(recFeed.lines.isEmpty());
    EXPECT_EQ(recFeed.lines[0], "Starting a new game with GnuBG.");
    EXPECT_EQ(gs.theCubeVal, 1);
}

TEST_F(OfflineMatchTest, LocalSidePassesTheEnginesDouble)
{
    gs.theCubeVal = 4;
    scripted.next = {2, 6};
    match.localSidePassesDouble();
    EXPECT_EQ(gs.facts.opponentScore(), 2);
    EXPECT_EQ(lines.gameLog.mid(0, 2), (QStringList{"You give up. GnuBG wins 2 points", "score in 5 point match: You-0 GnuBG-2"}));
    EXPECT_EQ(terminal.lines.mid(0, 2), lines.gameLog.mid(0, 2));
    EXPECT_EQ(reporter.messages, QStringList{"GnuBG wins 2 points"});
    EXPECT_EQ(recFeed.lines.value(0), "Starting a new game with GnuBG.");
}

TEST_F(OfflineMatchTest, LocalPassEndsTheMatch)
{
    gs.facts.score2 = 4;
    gs.theCubeVal = 2;
    match.localSidePassesDouble();
    EXPECT_EQ(reporter.messages, QStringList{"GnuBG wins the match"});
    EXPECT_EQ(recFeed.lines, QStringList{"GnuBG wins the 5 point match 5-0"});
    EXPECT_TRUE(gs.isMatchOver);
    // The board's description says who won the last game, at the stake before the double.
    EXPECT_EQ(gs.gameWon, (GameWin{false, 1}));
}

TEST_F(OfflineMatchTest, CubeAdviceWithoutDice)
{
    gs.ismyTurn = true;
    engine.answers = {"NO DOUBLE"};
    match.toggleDouble();
    EXPECT_EQ(ui.texts[Label::Status], "NO DOUBLE");
    EXPECT_TRUE(blink.isActive());
    EXPECT_EQ(gs.theCubeAction, "NO DOUBLE");
    // With the cube on the player's side the advice is about a redouble; the verdict
    // the game acts on stays the engine's.
    const struct {
        const char* verdict;
        const char* shown;
    } owned[] = {{"NO DOUBLE", "NO REDOUBLE"}, {"DOUBLE TAKE", "REDOUBLE TAKE"}, {"DOUBLE PASS", "REDOUBLE PASS"},
                 {"TOO GOOD", "TOO GOOD"}};
    gs.theCubeVal = 2;
    gs.blackOwnsCube = true;
    for (const auto& c : owned) {
        SCOPED_TRACE(c.verdict);
        engine.answers = {c.verdict};
        match.toggleDouble();
        EXPECT_EQ(ui.texts[Label::Status], c.shown);
        EXPECT_EQ(gs.theCubeAction, c.verdict);
    }
    gs.isCrawford = 1;
    match.toggleDouble();
    EXPECT_EQ(ui.texts[Label::Status], "Crawford Game");
    EXPECT_EQ(engine.queries, (QStringList{"cube", "cube", "cube", "cube", "cube"}));   // the Crawford game asks nothing
}

TEST_F(OfflineMatchTest, TheHintWithDiceOnlyShowsTheBestMove)
{
    // The best move bears off the last checker: shown, never scored.
    setSide(gs.blackCheckers, {{2, 1}, {place::BlackTray, 14}});
    setSide(gs.whiteCheckers, {{20, 15}});
    gs.blackTurnStart = gs.blackCheckers;
    gs.whiteTurnStart = gs.whiteCheckers;
    gs.blackPips = 2;
    gs.whitePips = 75;
    gs.ismyTurn = true;
    gs.die1 = 6;
    gs.die2 = 2;
    engine.answers = {"2-off  "};
    match.toggleDouble();
    EXPECT_EQ(engine.queries.value(0), "move");
    // Shown for half a second, with clicks and keys held back meanwhile (none plays on
    // the preview, which is taken back), and then said in the status line.
    EXPECT_NE(std::find(pauses.paused.begin(), pauses.paused.end(), 500), pauses.paused.end());
    EXPECT_TRUE(pauses.delayed.empty());
    EXPECT_EQ(ui.texts[Label::Status], "Hint: 2-off");
    EXPECT_FALSE(gs.gameOver);
    EXPECT_EQ(gs.facts.localScore(), 0);
    EXPECT_TRUE(reporter.messages.isEmpty());
    EXPECT_TRUE(lines.gameLog.isEmpty());
    EXPECT_EQ(gs.blackCheckers, gs.blackTurnStart);      // and taken back
    EXPECT_EQ(gs.blackPips, 2);
    EXPECT_TRUE(gs.ismyTurn);
}

TEST_F(OfflineMatchTest, NothingWhileTheEngineIsOnRoll)
{
    gs.ismyTurn = false;
    gs.isDoubled = false;
    match.toggleDouble();
    EXPECT_TRUE(engine.queries.isEmpty());
}

// The engine gives no move, for itself or for the side it plays for the user: no step
// of self play could ever act, so it stops instead of spinning with the window frozen.
TEST_F(OfflineMatchTest, SelfPlayStopsWhenAStepChangesNothing)
{
    struct Start {
        const char* what;
        std::deque<int> openingDice;   // the engine's die, then the user's
        bool userOnRoll;
    };
    const Start starts[] = {
        {"the engine begins", {5, 2}, false},
        {"the user's side begins", {2, 5}, true},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        gs.selfPlay = true;
        scripted.next = start.openingDice;
        engine.queries.clear();
        terminal.lines.clear();
        match.showStartBoard();
        EXPECT_EQ(gs.ismyTurn, start.userOnRoll);
        EXPECT_FALSE(gs.selfPlay);
        EXPECT_EQ(terminal.lines.last(), "Auto play stopped: GnuBG did not finish its turn.");
        EXPECT_EQ(engine.queries, QStringList{"move"});
    }
}

TEST_F(OfflineMatchTest, EscEndsSelfPlayAfterAsking)
{
    match.keyPress(27);
    EXPECT_TRUE(reporter.asked.isEmpty());   // not in self-play: no question
    gs.selfPlay = true;
    match.keyPress(27);
    EXPECT_EQ(reporter.asked, QStringList{"Quit auto play? | "});
    EXPECT_FALSE(gs.selfPlay);
}

TEST_F(OfflineMatchTest, PreparingAMatch)
{
    EXPECT_FALSE(match.prepareMatch(true));
    EXPECT_EQ(reporter.messages, QStringList{"You must disconnect from FIBS to play offline"});
    engineStarts = false;
    EXPECT_FALSE(match.prepareMatch(false));
    EXPECT_EQ(reporter.messages.last(), "GNU Backgammon engine not found");
    engineStarts = true;
    gs.facts.length = MatchLength::points(0);
    settings.prfLastMatchLength = 7;
    lines.gameLog << "old";
    EXPECT_TRUE(match.prepareMatch(false));
    EXPECT_EQ(ui.texts[Label::Status], "Done");
    EXPECT_EQ(gs.facts.lengthPoints(), 7);
    EXPECT_EQ(ui.texts[Label::Player2], "GnuBG");
    EXPECT_TRUE(lines.gameLog.isEmpty());
    EXPECT_FALSE(gs.isPlaying);
}

TEST_F(OfflineMatchTest, TheNewGameButtonAsksBeforeItEndsAGameUnderWay)
{
    const QString question = "Do you want to start a new match? | New Match..";
    struct Case {
        const char* what;
        bool online;
        bool gameOver;
        bool yes;
        bool asked;
        bool wanted;
    } cases[] = {
        {"a game under way, No", false, false, false, true, false},
        {"a game under way, Yes", false, false, true, true, true},
        {"a game just ended", false, true, false, false, true},
        // The offline menu refuses online with its own word; no question before it.
        {"online", true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reporter.asked.clear();
        reporter.answer = c.yes;
        gs.gameOver = c.gameOver;
        lines.gameLog = QStringList{"You roll 3 and 1."};
        EXPECT_EQ(match.newMatchWanted(c.online), c.wanted);
        EXPECT_EQ(reporter.asked, c.asked ? QStringList{question} : QStringList{});
        // Asking changes nothing of the match: its lines wait to be saved.
        EXPECT_EQ(lines.gameLog, QStringList{"You roll 3 and 1."});
        EXPECT_TRUE(gs.isPlaying);
    }
}

TEST_F(OfflineMatchTest, NewMatchResetsScoresAndStarts)
{
    gs.isNewMatch = true;
    gs.facts.score1 = 3;
    gs.facts.score2 = 1;
    scripted.next = {2, 6};
    match.newGnubgGame();
    EXPECT_EQ(gs.facts.localScore(), 0);
    EXPECT_EQ(gs.facts.opponentScore(), 0);
    EXPECT_EQ(ui.texts[Label::Score1], "0");
    EXPECT_FALSE(gs.isNewMatch);
    EXPECT_EQ(recFeed.lines.value(0), "Starting a new game with GnuBG.");
}

TEST_F(OfflineMatchTest, ALastCheckerBorneOffEndsTheMatchWithScoreStatusAndLog)
{
    gs.isLogging = true;
    gs.facts.length = MatchLength::points(3);
    gs.facts.score1 = 2;
    gs.facts.score2 = 1;
    gs.blackPips = 0;
    gs.whitePips = 40;   // the engine is not gammoned: its checkers are off already
    for (auto& c : gs.whiteCheckers)
        c.point = 25;
    match.checkOfflineGameEnd(QString());
    // No resignation: the game line and the score open the log's last game.
    EXPECT_EQ(lines.gameLog, (QStringList{"You win the game and get 1 point. Congratulations!",
                                          "score in 3 point match: You-3 GnuBG-1"}));
    EXPECT_EQ(recFeed.lines, QStringList{"You win the 3 point match 3-1"});
    EXPECT_EQ(ui.texts[Label::Score1], "3");
    EXPECT_EQ(ui.texts[Label::Status], "You win the 3 point match 3-1");
    EXPECT_TRUE(gs.isMatchOver);
}

TEST_F(OfflineMatchTest, APositionFromAFileIsTheUsersMatchAgainstTheEngineAlsoAtAFreshStart)
{
    gs = GameState();   // nothing played yet: no names shown
    OfflineStartPosition position;
    position.engineBoard[0][6] = 15;
    position.engineBoard[1][6] = 15;
    position.matchLength = 5;
    position.localScore = 2;
    position.opponentScore = 1;
    scripted.next = {3, 1};
    lines.gameLog = {"** Player GnuBG has joined you for a 3 point match.", "You roll 6 and 2."};
    ASSERT_TRUE(match.startFromPosition(position));
    EXPECT_EQ(ui.texts[Label::Player1], "You");
    EXPECT_EQ(ui.texts[Label::Player2], "GnuBG");
    EXPECT_EQ(gs.facts.player2, "GnuBG");
    // A match of its own is logged from the opened position on, none of an earlier one.
    EXPECT_TRUE(gs.isLogging);
    EXPECT_TRUE(gs.isPlaying);
    EXPECT_FALSE(lines.gameLog.contains("You roll 6 and 2.")) << lines.gameLog.join('|').toStdString();
    ASSERT_GE(recFeed.lines.size(), 3);
    EXPECT_EQ(recFeed.lines.mid(0, 3), (QStringList{"** Player GnuBG has joined you for a 5 point match.",
                                                    "Starting a game from a saved position.",
                                                    "score in 5 point match: You-2 GnuBG-1"}));
}

namespace {

// Each way an offline match can end, from 2-4 in a 5-point match.
struct MatchEnding {
    const char* name;
    std::function<void(OfflineMatch&, GameState&)> end;
    const char* score1;
    const char* score2;
};

} // namespace

TEST_F(OfflineMatchTest, EveryEndOfAMatchShowsTheFinalScoreTheRulesCounted)
{
    const MatchEnding endings[] = {
        {"the local side bears off last",
         [](OfflineMatch& m, GameState& g) {
             g.blackPips = 0;
             g.whitePips = 40;
             for (auto& c : g.whiteCheckers)
                 c.point = 25;
             g.theCubeVal = 4;
             m.checkOfflineGameEnd(QString());
         },
         "6", "4"},
        {"the engine refuses the local double",
         [](OfflineMatch& m, GameState& g) {
             g.theCubeVal = 8;
             m.engineRefusesDouble();
         },
         "6", "4"},
        {"the local side passes the engine's double",
         [](OfflineMatch& m, GameState& g) {
             g.theCubeVal = 2;
             m.localSidePassesDouble();
         },
         "2", "5"},
    };
    for (const MatchEnding& e : endings) {
        SCOPED_TRACE(e.name);
        gs.isMatchOver = false;
        gs.gameOver = false;
        gs.isPlaying = true;
        gs.facts.length = MatchLength::points(5);
        showScore(gs.facts, events, true, 2);
        showScore(gs.facts, events, false, 4);
        // A match of its own for each ending: none has scored a game yet.
        OfflineMatch fresh{ctx2, game2, settings, [](QString*) { return true; }};
        e.end(fresh, gs);
        EXPECT_TRUE(gs.isMatchOver);
        EXPECT_EQ(ui.text(Label::Score1), e.score1);
        EXPECT_EQ(ui.text(Label::Score2), e.score2);
        EXPECT_EQ(captionOf(gs, GameLabel::Score1), e.score1);
        EXPECT_EQ(captionOf(gs, GameLabel::Score2), e.score2);
    }
}

TEST_F(OfflineMatchTest, ANewMatchShowsLengthZeroUntilItsFirstBoardLineWhileTheRulesCountItsLength)
{
    gs.isNewMatch = true;
    gs.facts.length = MatchLength::points(7);
    showMatchLength(gs.facts, events, MatchLength::points(7));
    std::vector<std::pair<QString, int>> shown;   // the caption and the length counted then
    QObject receiver;
    QObject::connect(&events, &MatchEvents::labelChanged, &receiver, [&](GameLabel l) {
        if (l == GameLabel::Match)
            shown.emplace_back(captionOf(gs, l), gs.facts.lengthPoints());
    });
    scripted.next = {2, 6};
    match.newGnubgGame();
    EXPECT_EQ(shown, (std::vector<std::pair<QString, int>>{{"0", 7}, {"7", 7}}));
    // The first board line carries the length the rules counted with.
    EXPECT_TRUE(std::any_of(lines.gameLog.cbegin(), lines.gameLog.cend(),
                            [](const QString& l) { return l.startsWith("board:You:GnuBG:7:0:0:"); }))
        << lines.gameLog.join('\n').toStdString();
}

// Money play, a position file of match length 0: the cube stays alive on both sides and
// by money rules, each game ends with its own result and no match, and the next game
// follows; nobody's rating moves.
TEST_F(OfflineMatchTest, MoneyPlayKeepsTheCubeAliveAndEndsGamesWithoutAMatch)
{
    gs = GameState();
    OfflineStartPosition position;
    position.engineBoard = startingBoard();
    position.matchLength = 0;
    scripted.next = {3, 1};
    ASSERT_TRUE(match.startFromPosition(position));
    EXPECT_FALSE(gs.isMatch);
    ASSERT_TRUE(gs.facts.length && gs.facts.length->isUnlimited());
    EXPECT_EQ(ui.texts[Label::Match], "unlimited");
    EXPECT_TRUE(gs.AskToDouble);
    const EngineQuery asked = engineQuery(gs, 0, 0, 0, 0);
    EXPECT_EQ(asked.matchLength, 0);
    EXPECT_FALSE(asked.isJacoby);
    EXPECT_FALSE(asked.isBeaver);

    // The player doubles between rolls and GnuBG takes: the cube is not dead.
    gs.isLogging = true;
    gs.die1 = gs.die2 = 0;
    gs.ismyTurn = true;
    gs.turnPhase = TurnPhase::Double;
    reporter.answer = true;
    engine.answers = {"DOUBLE TAKE"};
    BoardPress cube;
    cube.onCube = true;
    game2.press(cube);
    EXPECT_EQ(gs.theCubeVal, 2);
    EXPECT_FALSE(gs.blackOwnsCube);
    EXPECT_FALSE(gs.isCubeDead);
    EXPECT_TRUE(lines.gameLog.contains("GnuBG accepts the double. The cube shows 2."));

    // GnuBG, holding the cube, redoubles after the player's move; he takes.
    gs.die1 = 4;
    gs.die2 = 2;
    gs.ismyTurn = true;
    gs.turnPhase = TurnPhase::PickUp;
    gs.pickUpEnabled = true;
    gs.legalMoveCtr = 0;
    gs.movesMade = 0;
    engine.answers = {"DOUBLE TAKE"};
    BoardPress dice;
    dice.onDice = true;
    game2.press(dice);
    ASSERT_TRUE(gs.isDoubled);
    EXPECT_EQ(gs.theCubeVal, 4);
    game2.accept();
    EXPECT_TRUE(lines.gameLog.contains("You accept the double. The cube shows 4."));
    EXPECT_FALSE(gs.isCubeDead);
    EXPECT_TRUE(gs.blackOwnsCube);

    // Each way a money game ends: its result, never a match's, and play goes on with
    // the next game.
    struct Ending {
        const char* what;
        std::function<void()> end;
        QStringList logged;
        const char* told;
    };
    const Ending endings[] = {
        {"the player passes a redouble to 8",
         [&] {
             gs.theCubeVal = 8;
             match.localSidePassesDouble();
         },
         {"You give up. GnuBG wins 4 points"}, "GnuBG wins 4 points"},
        {"GnuBG passes the player's redouble to 8",
         [&] {
             gs.theCubeVal = 8;
             match.engineRefusesDouble();
         },
         {"You double. Please wait for GnuBG to accept or reject.", "GnuBG gives up. You win 4 points."},
         "You win 4 points"},
        // Last: the two passes above start the next game themselves.
        {"a gammon borne off",
         [&] {
             gs.theCubeVal = 4;
             gs.blackPips = 0;
             gs.whitePips = 50;
             match.checkOfflineGameEnd(resignGammon);
         },
         {"GnuBG resigns gammon", "You win the game and get 8 points. Congratulations!"}, "You win 8 points"},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.what);
        lines.gameLog.clear();
        reporter.messages.clear();
        recFeed.lines.clear();
        gs.gameOver = false;
        gs.isPlaying = true;
        gs.isLogging = true;
        e.end();
        EXPECT_EQ(lines.gameLog.mid(0, e.logged.size()), e.logged);
        for (const QString& line : lines.gameLog + recFeed.lines + reporter.messages)
            EXPECT_FALSE(line.contains("match")) << line.toStdString();
        EXPECT_TRUE(reporter.messages.contains(QString::fromLatin1(e.told))) << reporter.messages.join('|').toStdString();
        EXPECT_FALSE(gs.isMatchOver);
        EXPECT_TRUE(gs.isPlaying);
        EXPECT_EQ(settings.prfRatingYou, 1500);
        EXPECT_EQ(settings.prfRatingGnu, 1500);
    }
}
