/*
 * Tests the dice generator and the player's roll, double, resign and status actions through the
 * game fixture, both online and against the engine. Online, each action is checked by the text
 * sent to the server; offline, by the board line logged and read back, the calls made on the
 * offline match, and the engine queries asked. The resignation class comes from where the local
 * checkers stand, and offline the engine's verdict decides whether the game ends. The fixture's
 * state carries over between the cases of a loop, so each case resets what it checks.
 */
#include "game/board_line.h"
#include "game/pip_count.h"
#include "game_fixture.h"
#include <QRegularExpression>
#include "positions.h"

namespace {

using Label = GameLabel;
using Control = GameControl;

class RollTest : public GameFixture {};

TEST(Dice, SeededGeneratorGivesAFixedSequence)
{
    // Same seed, same sequence: a and b are read alternately, so each check compares the i-th roll
    // of both.
    SeededDice a(7);
    SeededDice b(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        const int d = a.roll();
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 6);
        EXPECT_EQ(d, b.roll());
        first.push_back(d);
    }
    // Two rolls in a row come from one generator, not from two seeds of the same tick.
    SeededDice c;
    std::vector<int> many;
    for (int i = 0; i < 60; ++i)
        many.push_back(c.roll());
    // The default seed's values are not known, so the only failure is a run of 60 rolls that all
    // repeat the first value.
    EXPECT_NE(std::count(many.begin(), many.end(), many[0]), 60);
}

// The class asked for follows the black checkers: one left on 20 gives backgammon, all fifteen on
// 10 gammon, one on 27 normal.
TEST_F(RollTest, ResignAsksWithTheClassThePositionGivesAndEnterGivesAwayTheLeast)
{
    struct Case {
        const char* name;
        std::initializer_list<Stack> black;
        int choice;   // -1: cancelled
        const char* question;
        QStringList sent;
    };
    // The choices from the least costly up: the first, the default that Enter presses,
    // is always Normal.
    const char* backgammon = "Do you want to resign 'backgammon' ? | Resign Backgammon | Normal,Gammon,Backgammon";
    const char* gammon = "Do you want to resign 'gammon' ? | Resign Gammon | Normal,Gammon,Backgammon";
    const char* normal = "Do you want to resign 'normal' ? | Resign Normal | Normal,Gammon,Backgammon";
    // The choice indexes the listed classes, so 0, 1 and 2 send the letters n, g and b; -1 sends
    // nothing and leaves the status empty.
    const Case cases[] = {
        {"backgammon, Enter", {{20, 1}, {10, 14}}, 0, backgammon, {"resign n "}},
        {"backgammon, a backgammon chosen", {{20, 1}, {10, 14}}, 2, backgammon, {"resign b "}},
        {"gammon, Enter", {{10, 15}}, 0, gammon, {"resign n "}},
        {"gammon, a gammon chosen", {{10, 15}}, 1, gammon, {"resign g "}},
        {"normal, Enter", {{27, 1}, {10, 14}}, 0, normal, {"resign n "}},
        {"normal, cancelled", {{27, 1}, {10, 14}}, -1, normal, {}},
    };
    goOnline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.sent.clear();
        reporter.asked.clear();
        // Clears the status before each case so the status check sees only what this resign set.
        showStatus(gs.facts, events, QString());
        setSide(gs.blackCheckers, c.black);
        // A false answer stands for a cancelled dialog.
        reporter.answer = c.choice >= 0;
        reporter.choice = c.choice;
        game.resign();
        EXPECT_EQ(reporter.asked, QStringList{c.question});
        EXPECT_EQ(server.sent, c.sent);
        EXPECT_EQ(ui.text(Label::Status), c.choice >= 0 ? "Sending resign request.." : "");
    }
}

// Offline nothing goes to the server: the engine is asked whether it takes the class offered, and
// after a refusal it is asked about the next class up, whose acceptance is named in the refusal
// message.
TEST_F(RollTest, OfflineTheEngineJudgesWhetherItTakesTheResignationOffered)
{
    struct Case {
        const char* name;
        std::initializer_list<Stack> black;
        int choice;           // Normal, Gammon, Backgammon
        std::deque<QString> answers;   // the engine's, in the order asked
        QStringList asked;
        const char* ended;    // the game end with the class taken, or null: refused
        const char* said;     // the refusal
    };
    const Case cases[] = {
        // A checker still back does not make the engine ask for more: it judges.
        {"a checker back, a normal game taken", {{20, 1}, {10, 14}}, 0, {"accept"}, {"resignation resign n"},
         "end:resign n ", nullptr},
        {"a gammon offered, taken as offered", {{27, 1}, {10, 14}}, 1, {"accept"}, {"resignation resign g"},
         "end:resign g ", nullptr},
        {"a normal game refused: the engine names the gammon it takes", {{10, 15}}, 0, {"reject", "accept"},
         {"resignation resign n", "resignation resign g"}, nullptr,
         "GnuBG refuses the resignation: it plays on for a gammon."},
        {"a gammon refused: the backgammon", {{20, 1}, {10, 14}}, 1, {"reject", "accept"},
         {"resignation resign g", "resignation resign b"}, nullptr,
         "GnuBG refuses the resignation: it plays on for a backgammon."},
        {"refused, nothing more taken", {{10, 15}}, 2, {"reject"}, {"resignation resign b"}, nullptr,
         "GnuBG refuses the resignation: it plays on."},
        {"no answer: the game goes on", {{10, 15}}, 0, {""}, {"resignation resign n"}, nullptr,
         "GnuBG gave no answer to the resignation: the game goes on."},
    };
    // The fake match ends the game on each game end, so every case sets gameOver back to false
    // before resigning.
    offline.onGameEnd = [this](const QString&) { gs.gameOver = true; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gs.isBot = true;
        gs.isPlaying = true;
        gs.gameOver = false;
        offline.calls.clear();
        terminal.lines.clear();
        showStatus(gs.facts, events, QString());
        setSide(gs.blackCheckers, c.black);
        // White stands all on 20, so a taken resignation shows as its first record moving to the
        // white tray.
        setSide(gs.whiteCheckers, {{20, 15}});
        countPips(gs);
        reporter.choice = c.choice;
        engine.queries.clear();
        engine.resignQueries.clear();
        engine.answers = c.answers;
        // Copied before resign so each query can be compared with the position as it stood when
        // asked.
        const EngineBoard before = gs.engineBoard;
        game.resign();
        EXPECT_EQ(engine.queries, c.asked);
        // Asked with the local side on roll, in the position as it stood.
        for (const EngineQuery& q : engine.resignQueries) {
            EXPECT_EQ(q.whichSide, 0);
            EXPECT_EQ(q.board, before);
        }
        // A taken resignation ends the game and then starts the next board, in that order; a
        // refusal leaves both calls out.
        if (c.ended) {
            EXPECT_EQ(offline.calls, (QStringList{c.ended, "start"}));
            EXPECT_EQ(gs.whiteCheckers[0].point, place::WhiteTray);   // the engine's checkers borne off
        } else {
            EXPECT_TRUE(offline.calls.isEmpty());
            EXPECT_EQ(gs.whiteCheckers[0].point, 20);                 // the game goes on
            EXPECT_EQ(terminal.lines, QStringList{c.said});
            EXPECT_EQ(ui.text(Label::Status), c.said);
        }
    }
    // With the game over there is nothing to resign, and the player is told.
    terminal.lines.clear();
    gs.gameOver = true;
    game.resign();
    EXPECT_EQ(terminal.lines, QStringList{"No game against GnuBG runs: there is nothing to resign."});
    EXPECT_TRUE(offline.calls.isEmpty());
}

TEST_F(RollTest, ResignNotSentSaysNothingWasSent)
{
    goOnline();
    // The status shows the sending text only when the send works; a failed send leaves it empty.
    server.sendWorks = false;
    setSide(gs.blackCheckers, {{10, 15}});
    game.resign();
    EXPECT_EQ(ui.text(Label::Status), "");
    server.connected = false;
    server.online = false;
    game.resign();   // neither online nor offline: nothing sent, nothing said
    EXPECT_EQ(ui.text(Label::Status), "");
}

TEST_F(RollTest, AcceptRejectAndRollOnline)
{
    goOnline();
    gs.isDoubled = true;
    game.accept();
    EXPECT_EQ(server.sent, QStringList{"accept "});
    EXPECT_TRUE(gs.blackOwnsCube);
    EXPECT_FALSE(gs.isDoubled);
    EXPECT_EQ(ui.enabled[Control::Accept], false);
    EXPECT_EQ(ui.enabled[Control::RejectMenu], false);
    EXPECT_EQ(view.repaints, 1);

    server.sent.clear();
    gs.isDoubled = true;
    gs.isMatchOver = true;
    // isMatchOver does not stop an online reject; the offline test below shows that it does stop
    // one offline.
    game.rejectButton();                 // connected: the button still rejects
    EXPECT_EQ(server.sent, QStringList{"reject"});
    EXPECT_FALSE(gs.isDoubled);
    EXPECT_TRUE(offline.calls.isEmpty());

    server.sent.clear();
    game.rollAction();
    game.rollDice();
    EXPECT_EQ(server.sent, (QStringList{"roll ", "roll "}));
    EXPECT_TRUE(feed.lines.isEmpty());   // online the server's board line draws the dice
}

// The local roll fills only the first two dice of the board line; the engine's roll, in the next
// test, fills only the last two.
TEST_F(RollTest, OfflineRollBuildsTheBoardLine)
{
    gs.isBot = true;
    gs.isLogging = true;
    gs.isPlaying = true;
    gs.facts.length = MatchLength::points(3);
    setStartPosition(gs);
    countPips(gs);
    gs.ismyTurn = true;
    game.rollDice();
    // The roll's board line is logged after the roll's text and read at once.
    EXPECT_TRUE(feed.lines.isEmpty());
    ASSERT_EQ(lines.gameLog.size(), 2);
    const auto line = parseBoardLine(lines.gameLog[1]);
    ASSERT_TRUE(line.line) << line.error.toStdString();
    const BoardLine& b = *line.line;
    EXPECT_GT(b.dice[0], 0);
    EXPECT_GT(b.dice[1], 0);
    EXPECT_EQ(b.dice[2], 0);
    EXPECT_EQ(b.dice[3], 0);
    EXPECT_EQ(b.cube, 1);
    EXPECT_EQ(b.matchLength, 3);
    EXPECT_EQ(b.player1, "You");
    EXPECT_EQ(b.player2, "GnuBG");
    EXPECT_EQ(b.board[24], 2);       // black's two on 24
    EXPECT_EQ(b.board[1], -2);       // white's two on 1
    const QString text = QStringLiteral("You roll %1 and %2.").arg(b.dice[0]).arg(b.dice[1]);
    EXPECT_EQ(lines.gameLog[0], text);
    EXPECT_EQ(terminal.lines, QStringList{text});
    // The model keeps the larger die in die1 and the smaller in die2, whatever order they were
    // rolled in.
    EXPECT_EQ(gs.die1, std::max(b.dice[0], b.dice[1]));
    EXPECT_EQ(gs.die2, std::min(b.dice[0], b.dice[1]));
    // The same seed gives the same dice.
    SeededDice again(12345);
    EXPECT_EQ(b.dice[0], again.roll());
    EXPECT_EQ(b.dice[1], again.roll());
    // Read back, the line gives the same position.
    GameState copy = gs;
    countPips(copy);
    // Rebuilding the line from a copy of the model and formatting it must give back the logged
    // text, so the line and the model agree.
    EXPECT_EQ(formatBoardLine(boardLineFromModel(copy, copy, copy.facts, "You", "GnuBG", b.dice)), lines.gameLog[1]);

    // With dice shown nothing more is rolled.
    game.rollDice();
    EXPECT_EQ(lines.gameLog.size(), 2);
}

// Here the roll is the engine's: its dice fill slots 2 and 3, and slot 0 stays zero.
TEST_F(RollTest, OfflineEnginesRollAndOwnedCube)
{
    gs.isBot = true;
    setStartPosition(gs);
    countPips(gs);
    gs.theCubeVal = 4;
    gs.blackOwnsCube = false;
    gs.isLogging = true;
    gs.isPlaying = true;
    game.rollDice();
    ASSERT_EQ(lines.gameLog.size(), 2);
    const BoardLine b = *parseBoardLine(lines.gameLog[1]).line;
    EXPECT_EQ(b.dice[0], 0);
    EXPECT_GT(b.dice[2], 0);
    EXPECT_EQ(b.cube, 4);
    // The engine owns the cube at 4, so the line gives the local side no right to double.
    EXPECT_EQ(b.mayDouble1, 0);
    EXPECT_TRUE(terminal.lines[0].startsWith("GnuBG rolls "));
}

TEST_F(RollTest, OfflineAcceptAndReject)
{
    gs.isBot = true;
    gs.isLogging = true;
    gs.isDoubled = true;
    gs.theCubeVal = 2;
    gs.facts.length = MatchLength::points(5);
    // With the local side not on turn, accepting lets the engine roll at once, shown by exactly
    // one roll line in the pane.
    gs.ismyTurn = false;
    game.accept();
    EXPECT_EQ(lines.gameLog.first(), "You accept the double. The cube shows 2.");
    EXPECT_TRUE(gs.blackOwnsCube);
    EXPECT_TRUE(gs.AskToDouble);
    EXPECT_EQ(ui.autoRollAsks, true);
    EXPECT_FALSE(gs.isCubeDead);
    EXPECT_EQ(terminal.lines.filter(QRegularExpression("^GnuBG rolls [1-6] and [1-6]\\.$")).size(), 1);   // the engine rolls
    EXPECT_GT(gs.die1, 0);
    EXPECT_TRUE(server.sent.isEmpty());

    gs.isDoubled = true;
    game.reject();
    // Offline the reject reaches the match as the local side passing the double.
    EXPECT_EQ(offline.calls, QStringList{"pass"});
    gs.isDoubled = true;
    gs.isMatchOver = true;
    game.rejectButton();                // after the match, offline: nothing
    EXPECT_EQ(offline.calls, QStringList{"pass"});
}

TEST_F(RollTest, StatusBlinks)
{
    gs.facts.status = "NO DOUBLE";
    gs.facts.player1 = "You";
    blink.set(true);
    // Each call flips the label, starting from empty, between nothing and the status text.
    const char* expected[] = {"", "NO DOUBLE", "", "NO DOUBLE"};
    for (const char* e : expected) {
        game.statusBlink();
        EXPECT_EQ(ui.text(Label::Status), e);
    }
    EXPECT_TRUE(blink.isActive());
    // Watching another match online: the blink stops.
    goOnline("Bob");
    game.statusBlink();
    EXPECT_FALSE(blink.isActive());
}

TEST_F(RollTest, LowerPanelRollsUnlessAOnePointMatch)
{
    goOnline();
    // The click is ignored in a one-point match, so nothing reaches the server; a five-point match
    // sends a roll.
    gs.facts.length = MatchLength::points(1);
    game.lowerPanelClick();
    EXPECT_TRUE(server.sent.isEmpty());
    gs.facts.length = MatchLength::points(5);
    game.lowerPanelClick();
    EXPECT_EQ(server.sent, QStringList{"roll "});
}

} // namespace
