#include "game_fixture.h"
#include "positions.h"

namespace {

using Label = GameLabel;

// Online, playing against "Ann", the local side on roll at the start position.
class TurnTest : public GameFixture {
protected:
    void SetUp() override
    {
        gs = GameState{};
        goOnline();
        gs.gameInit = true;
        game.processBoardOutput(startLine("You", "Ann", 0, 0, 0, 0));
    }
    void roll(int d1, int d2, int legal = 2)
    {
        engine.legal = {legal, 0};
        game.processBoardOutput(startLine("You", "Ann", d1, d2, 0, 0));
    }
    // A press on a point's checkers, as the display reports one: an empty point has
    // none of the local side's checkers under the press; points 1..6 and 19..24 lie
    // right of the board's middle.
    void clickPoint(int point, int button = BoardPress::Left)
    {
        BoardPress press;
        press.button = button;
        if (blackCheckersOn(gs, point) > 0)
            press.checkerPlaces = {point};
        press.rightHalf = point <= 6 || (point >= 19 && point <= 24);
        game.press(press);
    }
    // Replaces the position read from the last line as the start of the turn.
    void position(std::initializer_list<Stack> black, std::initializer_list<Stack> white)
    {
        setSide(gs.blackCheckers, black);
        setSide(gs.whiteCheckers, white);
        gs.blackTurnStart = gs.blackCheckers;
        gs.whiteTurnStart = gs.whiteCheckers;
    }
    void clickDice()
    {
        // The local side's dice stand in the right half.
        BoardPress press;
        press.onDice = true;
        press.rightHalf = true;
        game.press(press);
    }
    void clickCube()
    {
        BoardPress press;
        press.onCube = true;
        game.press(press);
    }
};

TEST_F(TurnTest, AWholeTurnSendsTheExactMoveLine)
{
    struct Case {
        int d1;
        int d2;
        std::vector<std::pair<int, int>> clicks;   // point, button
        const char* sent;
    };
    const Case cases[] = {
        {6, 1, {{24, 1}, {8, 1}}, "move 24-18 8-7  "},
        {5, 2, {{13, 1}, {13, 1}}, "move 13-8 13-11  "},
        {5, 2, {{6, 2}, {8, 1}}, "move 6-4 8-3  "},          // right button: the smaller die first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        SetUp();
        server.sent.clear();
        roll(c.d1, c.d2);
        for (const auto& [point, button] : c.clicks)
            clickPoint(point, button);
        EXPECT_EQ(gs.movesMade, 2);
        clickDice();
        EXPECT_EQ(server.sent, QStringList{c.sent});
        EXPECT_EQ(ui.text(Label::Status), "Waiting for  Ann");
        EXPECT_FALSE(gs.ismyTurn);
        EXPECT_EQ(gs.die1, 0);
        EXPECT_EQ(gs.turnMoves[0], TurnMove{});
        EXPECT_EQ(view.cleared.back(), DiceArea::Black);
    }
}

TEST_F(TurnTest, ThirdClickDoesNothingAndDiceClickWaitsForAllMoves)
{
    roll(6, 1);
    clickPoint(24);
    clickDice();                        // one move of two: nothing is sent
    EXPECT_TRUE(server.sent.isEmpty());
    clickPoint(24);
    clickPoint(13);                     // a third move is not taken
    EXPECT_EQ(gs.movesMade, 2);
    EXPECT_EQ(blackCheckersOn(gs, 13), 5);
    EXPECT_EQ(blackCheckersOn(gs, 18), 1);
    EXPECT_EQ(blackCheckersOn(gs, 23), 1);
}

TEST_F(TurnTest, UndoRestoresThePositionAndTheCount)
{
    roll(6, 1);
    const CheckerArray start = gs.blackCheckers;
    game.undoMove();                    // nothing entered: nothing happens
    EXPECT_EQ(view.dice.size(), 1u);
    clickPoint(24);
    clickPoint(8);
    EXPECT_NE(gs.blackCheckers, start);
    engine.legal = {2, 0};
    game.undoMove();
    EXPECT_EQ(gs.blackCheckers, start);
    EXPECT_EQ(gs.blackPips, 167);
    EXPECT_EQ(gs.turnMoves[0], TurnMove{});
    EXPECT_TRUE(gs.resetMoveEntry);
    EXPECT_EQ(ui.text(Label::Status), "You can move 2 checkers");
    EXPECT_EQ(view.dice.size(), 2u);    // the dice drawn again with a new snapshot
    // The entry starts afresh: the same turn can be played again.
    clickPoint(13);
    clickPoint(8);
    clickDice();
    EXPECT_EQ(server.sent, QStringList{"move 13-7 8-7  "});
    engine.legal = {1, 1};
    roll(6, 1, 1);
    clickPoint(24);
    game.undoMove();
    EXPECT_EQ(ui.text(Label::Status), "You can move only 1 checker");
}

TEST_F(TurnTest, ADoubletTakesFourMoves)
{
    roll(3, 3, 4);
    EXPECT_TRUE(gs.rolledDoubles);
    for (int p : {24, 24, 13, 13, 13})
        clickPoint(p);
    EXPECT_EQ(gs.movesMade, 4);
    EXPECT_EQ(blackCheckersOn(gs, 13), 3);   // the fifth click was ignored
    clickDice();
    EXPECT_EQ(server.sent.last(), "move 24-21 24-21 13-10 13-10  ");
}

TEST_F(TurnTest, DieChoiceByButtonAndTheAutomaticSwitch)
{
    // White holds point 18 (24 - 6) and 23 is open.
    roll(6, 1);
    position({{24, 2}, {13, 13}}, {{18, 2}, {1, 13}});
    clickPoint(24, BoardPress::Left);      // cannot play the 6: plays the 1
    EXPECT_EQ(blackCheckersOn(gs, 23), 1);
    EXPECT_EQ(gs.firstDie, 2);
    clickPoint(13, BoardPress::Right);     // the second move plays the other die, the 6
    EXPECT_EQ(blackCheckersOn(gs, 7), 1);

    SetUp();
    roll(6, 1);
    position({{24, 2}, {13, 13}}, {{23, 2}, {1, 13}});
    clickPoint(24, BoardPress::Right);     // the 1 is blocked: a right click does nothing
    EXPECT_EQ(gs.movesMade, 0);
    EXPECT_EQ(blackCheckersOn(gs, 24), 2);
}

TEST_F(TurnTest, BarFirst)
{
    roll(6, 1);
    position({{26, 2}, {13, 13}}, {{1, 15}});
    clickPoint(26);                            // enters with the 6 on 19
    EXPECT_EQ(blackCheckersOn(gs, 19), 1);
    clickPoint(13);                            // a checker off the bar: the entry is undone
    EXPECT_EQ(blackCheckersOn(gs, 26), 2);
    EXPECT_EQ(blackCheckersOn(gs, 19), 0);
    EXPECT_EQ(gs.movesMade, 0);
    EXPECT_EQ(gs.turnMoves[0], TurnMove{});
}

TEST_F(TurnTest, DancingOnTheBarPassesTheTurn)
{
    roll(6, 1, 0);
    position({{26, 1}, {13, 14}}, {{19, 2}, {24, 2}, {1, 11}});
    clickPoint(26);
    EXPECT_EQ(server.sent.last(), "move  ");
    EXPECT_FALSE(gs.ismyTurn);
}

TEST_F(TurnTest, TheLargerDieRuleUsesTheDieActuallyPlayed)
{
    struct Case {
        const char* name;
        std::initializer_list<Stack> black;
        std::initializer_list<Stack> white;
        int button;
        bool warned;
    };
    const Case cases[] = {
        // Only the 6 may be played (13-7); the 2 (13-11) was entered instead.
        {"the smaller die where the larger was required", {{13, 15}}, {{11, 1}, {9, 2}, {5, 2}, {7, 1}, {1, 9}},
         BoardPress::Right, true},
        {"the larger die", {{13, 15}}, {{11, 1}, {9, 2}, {5, 2}, {7, 1}, {1, 9}}, BoardPress::Left, false},
        // Last checker on 2: the 2 bears it off exactly; with a 6 as well it is the same move.
        {"an overshooting bear-off counts as the larger die", {{2, 1}, {27, 14}}, {{20, 15}},
         BoardPress::Right, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        reporter.messages.clear();
        server.sent.clear();
        roll(6, 2, 1);
        engine.legal = {1, 1};
        gs.dieMoved = 1;
        position(c.black, c.white);
        clickPoint(c.black.begin()->point, c.button);
        ASSERT_EQ(gs.movesMade, 1);
        clickDice();
        if (c.warned) {
            EXPECT_EQ(reporter.messages, QStringList{"Official rules of Backgammon require you move large number "});
            EXPECT_TRUE(server.sent.isEmpty());
            clickDice();                         // a second click commits what was entered
        } else {
            EXPECT_TRUE(reporter.messages.isEmpty());
        }
        EXPECT_EQ(server.sent.size(), 1);
    }
}

TEST_F(TurnTest, RollAndDoubleByClicksOnline)
{
    // The opponent has moved: our turn, no dice.
    game.processBoardOutput(startLine("You", "Ann", 0, 0, 6, 5));
    gs.facts.player2 = "Ann";
    game.processBoardOutput("Ann moves 1-7 1-6");
    server.sent.clear();
    reporter.answer = false;
    clickCube();
    EXPECT_EQ(reporter.asked, QStringList{"Do you want to double? | Confirming Double"});
    EXPECT_TRUE(server.sent.isEmpty());
    reporter.answer = true;
    clickCube();
    EXPECT_EQ(server.sent, QStringList{"double "});
    EXPECT_EQ(ui.text(Label::Status), "Waiting for Ann to accept or give-up");
    // A click right of the middle rolls.
    server.sent.clear();
    BoardPress right;
    right.rightHalf = true;
    game.press(right);
    EXPECT_EQ(server.sent, QStringList{"roll "});
}

TEST_F(TurnTest, StatusSaysSentOnlyWhenSent)
{
    roll(6, 1);
    clickPoint(24);
    clickPoint(13);
    server.sendWorks = false;
    showStatus(gs.facts, events, "before");
    clickDice();
    EXPECT_NE(ui.text(Label::Status).left(11), "Waiting for");
    // Nor after a double that could not be sent.
    game.processBoardOutput(startLine("You", "Ann", 0, 0, 6, 5));
    gs.facts.player2 = "Ann";
    game.processBoardOutput("Ann moves 1-7 1-6");
    showStatus(gs.facts, events, "before");
    clickCube();
    EXPECT_EQ(reporter.asked.size(), 1);
    EXPECT_EQ(ui.text(Label::Status), "before");
}

TEST_F(TurnTest, CubeDisabledInThePreferences)
{
    game.processBoardOutput(startLine("You", "Ann", 0, 0, 6, 5));
    gs.facts.player2 = "Ann";
    game.processBoardOutput("Ann moves 1-7 1-6");
    settings.prfDisableCube = true;
    server.sent.clear();
    clickCube();
    EXPECT_EQ(reporter.messages, QStringList{"Cube has been disabled in preferences."});
    EXPECT_TRUE(server.sent.isEmpty());
}

} // namespace
