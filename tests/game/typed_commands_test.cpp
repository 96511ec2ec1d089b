// The player's server commands typed with no server connected: against the engine they
// play the game by the mouse's road; a line that cannot be played says why.
#include "game/typed_commands.h"
#include "game_fixture.h"
#include "positions.h"

namespace {

using Label = GameLabel;

// Offline against the engine at the start position, the local side on roll with the
// dice given (0 0: to roll).
class TypedTest : public GameFixture {
protected:
    TypedCommands typed{ctx, game};

    void start(int d1, int d2, int legal = 2)
    {
        gs = GameState{};
        gs.isBot = true;
        gs.isPlaying = true;
        gs.isMatch = true;
        gs.isLogging = true;
        gs.facts.length = MatchLength::points(5);
        gs.gameInit = true;
        engine.legal = {legal, 0};
        game.processBoardOutput(startLine("You", "GnuBG", d1, d2, 0, 0));
        gs.ismyTurn = true;
        gs.turnPhase = d1 > 0 ? TurnPhase::PickUp : TurnPhase::Double;   // the engine's dice were shown last
        gs.facts.player1 = QStringLiteral("You");
        lines.gameLog.clear();
        terminal.lines.clear();
    }
};

TEST_F(TypedTest, ALineThatCannotBePlayedNowSaysWhy)
{
    struct Case {
        const char* name;
        int d1, d2;
        std::function<void(GameState&)> arrange;
        const char* line;
        const char* said;
    };
    const auto none = [](GameState&) {};
    const Case cases[] = {
        {"no game runs", 0, 0, [](GameState& g) { g.isBot = false; }, "move 13-9 13-11",
         "No game against GnuBG runs (Game menu, Play offline): \"move 13-9 13-11\" went nowhere."},
        {"a server's command", 0, 0, none, "who ready",
         "Not connected to a server: \"who ready\" went nowhere. Against GnuBG type move, roll, double, accept, "
         "reject or resign n, g or b."},
        {"a server's command, no game", 0, 0, [](GameState& g) { g.isPlaying = false; }, "tell bob hi",
         "Not connected to a server: \"tell bob hi\" went nowhere."},
        {"the engine's turn", 0, 0, [](GameState& g) { g.ismyTurn = false; }, "roll",
         "It is GnuBG's turn: \"roll\" went nowhere."},
        {"moves before the roll", 0, 0, none, "move 13-9 13-11", "Roll first: type roll."},
        {"a roll after the roll", 4, 2, none, "roll", "You have rolled: type your move, such as move 13-9 13-11."},
        {"a double after the roll", 4, 2, none, "double", "You have rolled: type your move, such as move 13-9 13-11."},
        {"no move typed", 4, 2, none, "move", "Type the checkers to move, such as move 13-9 13-11, bar-22 or 3-off."},
        {"no move's form", 4, 2, none, "move 13-9 13x11",
         "\"13x11\" is no move: type moves such as 13-9, bar-22 or 3-off."},
        {"backwards", 4, 2, none, "move 9-13", "\"9-13\" is no move: type moves such as 13-9, bar-22 or 3-off."},
        {"not the dice", 4, 2, none, "move 13-10 13-11", "13-10 cannot be played with 4 and 2."},
        {"no checker there", 4, 2, none, "move 12-8 13-11", "12-8 cannot be played with 4 and 2."},
        {"one checker of two", 4, 2, none, "move 13-9",
         "Your roll moves 2 checkers and the line moves 1: type them all."},
        {"nothing to accept", 0, 0, none, "accept", "GnuBG has not doubled: there is nothing to accept or reject."},
        {"nothing to reject", 0, 0, none, "reject", "GnuBG has not doubled: there is nothing to accept or reject."},
        {"the engine doubled", 0, 0, [](GameState& g) { g.isDoubled = true; }, "roll",
         "GnuBG has doubled: type accept or reject."},
        {"the engine's cube", 0, 0, [](GameState& g) { g.theCubeVal = 2; g.blackOwnsCube = false; }, "double",
         "You cannot double now: GnuBG owns the cube."},
        {"the Crawford game", 0, 0, [](GameState& g) { g.isCrawford = 1; }, "double",
         "There is no doubling in this game."},
        {"no class", 0, 0, none, "resign", "Type resign n (normal), resign g (gammon) or resign b (backgammon)."},
        {"no such class", 0, 0, none, "resign x", "Type resign n (normal), resign g (gammon) or resign b (backgammon)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.d1, c.d2);
        c.arrange(gs);
        const GameState before = gs;
        typed.play(QString::fromLatin1(c.line));
        EXPECT_EQ(terminal.lines, QStringList{c.said});
        EXPECT_EQ(ui.text(Label::Status), c.said);
        EXPECT_EQ(gs.blackCheckers, before.blackCheckers);   // nothing was played
        EXPECT_EQ(gs.ismyTurn, before.ismyTurn);
        EXPECT_TRUE(lines.gameLog.isEmpty());
    }
}

TEST_F(TypedTest, ATypedMoveIsPlayedAndCommittedAsTheMouseWould)
{
    struct Case {
        int d1, d2;
        const char* line;
        const char* logged;
    };
    const Case cases[] = {
        {4, 2, "move 13-9 13-11", "You move 13-9 13-11 "},
        {4, 2, "move 13-11 13-9", "You move 13-11 13-9 "},   // the smaller die first
        {6, 5, "m 24-18 18-13", "You move 24-18 18-13 "},     // one checker twice
        {6, 5, "MOVE 24/18 13/8", "You move 24-18 13-8 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        start(c.d1, c.d2);
        typed.play(QString::fromLatin1(c.line));
        // Nothing said of the line: the engine's turn follows.
        EXPECT_TRUE(terminal.lines.value(0).startsWith("GnuBG rolls ")) << terminal.lines.join('|').toStdString();
        ASSERT_FALSE(lines.gameLog.isEmpty());
        EXPECT_EQ(lines.gameLog.front(), c.logged);
        EXPECT_FALSE(gs.ismyTurn);   // committed: the engine is to roll
    }
}

TEST_F(TypedTest, RollDoubleAnswersAndResignGoTheMousesRoad)
{
    start(0, 0);
    typed.play("roll");
    ASSERT_GT(gs.die1, 0);
    EXPECT_TRUE(lines.gameLog.value(0).startsWith("You roll ")) << lines.gameLog.join('|').toStdString();

    start(0, 0);
    engine.answers = {"DOUBLE PASS"};
    reporter.answer = true;   // "Do you want to double?"
    typed.play("double");
    EXPECT_EQ(offline.calls, QStringList{"refused"});

    start(0, 0);
    gs.isDoubled = true;
    typed.play("reject");
    EXPECT_EQ(offline.calls.last(), "pass");

    start(0, 0);
    offline.calls.clear();
    engine.answers = {"reject", "accept"};   // the engine refuses the gammon, would take a backgammon
    typed.play("resign g");
    EXPECT_TRUE(offline.calls.isEmpty());
    EXPECT_EQ(terminal.lines, QStringList{"GnuBG refuses the resignation: it plays on for a backgammon."});
    engine.answers = {"accept"};
    typed.play("resign b");
    EXPECT_EQ(offline.calls.value(0), "end:resign b ");
}

// Online, the player's own move typed in his turn goes the board's road: the server
// gets the board's move command and the log the board's line, in the server's numbering
// on a mirrored board too. Any other line, and a move out of turn or unreadable, is not
// the game's: it goes to the server as typed, which answers it.
TEST_F(TypedTest, OnlineTheOwnMoveTypedInTurnIsSentAndLoggedAsTheBoardsMove)
{
    struct Case {
        const char* name;
        int orientation;   // 0: the server numbers the board the other way
        int d1, d2;
        const char* line;
        bool game;         // the game plays the line
        const char* sent;
        const char* logged;
    };
    const Case cases[] = {
        {"a move", 25, 4, 2, "move 13-9 13-11", true, "move 13-9 13-11  ", "You move 13-9 13-11 "},
        {"a move on a mirrored board", 0, 4, 2, "move 12-16 12-14", true, "move 12-16 12-14  ", "You move 12-16 12-14 "},
        {"an illegal move, told", 25, 4, 2, "move 13-10 13-11", true, nullptr, nullptr},
        {"before the roll", 25, 0, 0, "move 13-9 13-11", false, nullptr, nullptr},
        {"no step", 25, 4, 2, "move", false, nullptr, nullptr},
        {"a step the client cannot read", 25, 4, 2, "move 13 9 13 11", false, nullptr, nullptr},
        {"another command", 25, 4, 2, "roll", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gs = GameState{};
        goOnline();
        gs.gameInit = true;
        engine.legal = {2, 0};
        game.processBoardOutput(startLine("You", "Ann", c.d1, c.d2, 0, 0, c.orientation));
        EXPECT_EQ(gs.reversedBoard, c.orientation == 0);
        lines.gameLog.clear();
        server.sent.clear();
        terminal.lines.clear();
        const auto before = gs.blackCheckers;
        EXPECT_EQ(typed.play(QString::fromLatin1(c.line)), c.game);
        if (c.sent) {
            EXPECT_EQ(server.sent, QStringList{c.sent});
            EXPECT_EQ(lines.gameLog, QStringList{c.logged});
            EXPECT_FALSE(gs.ismyTurn);
        } else {
            EXPECT_TRUE(server.sent.isEmpty()) << server.sent.join('|').toStdString();
            EXPECT_TRUE(lines.gameLog.isEmpty());
            EXPECT_EQ(gs.blackCheckers, before);
            EXPECT_EQ(terminal.lines.isEmpty(), !c.game);   // the game tells why it played nothing
        }
    }
}

} // namespace
