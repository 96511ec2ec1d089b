#include "game/move_text.h"
#include "game_fixture.h"
#include "positions.h"

namespace {

std::vector<TurnMove> pairsOf(const char* text, MoverSide side, bool mirrored)
{
    return parseMoveText(QString::fromLatin1(text), side, mirrored).pairs;
}

TEST(MoveText, Readings)
{
    struct Case {
        const char* text;
        MoverSide side;
        bool mirrored;
        std::vector<TurnMove> pairs;
        bool error;
    };
    const Case cases[] = {
        {"Ann moves 1-7 bar-3 22-off", MoverSide::White, false, {{1, 7}, {28, 3}, {22, 25}}, false},
        {"Ann moves 1-7 bar-3 22-off", MoverSide::White, true, {{24, 18}, {28, 22}, {3, 25}}, false},
        {"You move 8-5 6-5", MoverSide::Black, false, {{8, 5}, {6, 5}}, false},
        {"You move bar-20 3-off .", MoverSide::Black, false, {{26, 20}, {3, 27}}, false},
        {"You move bar-20 3-off", MoverSide::Black, true, {{26, 5}, {22, 27}}, false},
        {"Ann move 8-5", MoverSide::White, false, {}, false},          // the opponent says "moves"
        {"Ann moves 8-5 6", MoverSide::White, false, {}, false},       // 5 tokens
        {"Ann moves 8-5 6-5 4-3 2-1 1-off", MoverSide::White, false, {}, false},   // 12 tokens
        {"Ann moves", MoverSide::White, false, {}, false},
        {"Ann moves 8-5 off-3 4-2", MoverSide::White, false, {{8, 5}}, true},
        {"Ann moves 8-bar", MoverSide::White, false, {}, true},
        {"Ann moves BAR-3", MoverSide::White, false, {}, true},
        {"Ann moves 13:7 8.7", MoverSide::White, false, {{13, 7}, {8, 7}}, false},
        {"You move 5-30", MoverSide::Black, true, {}, true},         // off the board, not a bear-off
        {"You move 5-0", MoverSide::Black, false, {}, true},
        {"Ann moves 25-20", MoverSide::White, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MovePairs m = parseMoveText(QString::fromLatin1(c.text), c.side, c.mirrored);
        EXPECT_EQ(m.pairs, c.pairs);
        EXPECT_EQ(!m.error.isEmpty(), c.error);
    }
    EXPECT_EQ(pairsOf("X moves 1-2", MoverSide::White, false).size(), 1u);
}

// A line is cut once, at blank, colon and comma; the name and verb are its first two
// tokens, the pieces those tokens cut again at "-" and ".".
TEST(MoveText, CutsTheLineIntoNameVerbAndPieces)
{
    struct Case {
        const char* text;
        const char* player;
        const char* verb;
        QStringList pieces;
    };
    const Case cases[] = {
        {"bob moves 24-18 13-11 .", "bob", "moves", {"bob", "moves", "24", "18", "13", "11"}},
        {"You move bar-20 3-off", "You", "move", {"You", "move", "bar", "20", "3", "off"}},
        {"Ann moves 13:7 8.7", "Ann", "moves", {"Ann", "moves", "13", "7", "8", "7"}},
        {"Please move 2 pieces.", "Please", "move", {"Please", "move", "2", "pieces"}},
        // With a comma the text is cut as a whole, and the comma stays in its piece.
        {"bob moves 8-5, 6-5", "bob", "moves", {"bob", "moves", "8", "5,", "6", "5"}},
        {"bob", "bob", "", {"bob"}},
        {"", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MoveText m = MoveText::fromText(QString::fromLatin1(c.text));
        EXPECT_EQ(m.text, QString::fromLatin1(c.text));
        EXPECT_EQ(m.player, QString::fromLatin1(c.player));
        EXPECT_EQ(m.verb, QString::fromLatin1(c.verb));
        EXPECT_EQ(m.pieces, c.pieces);
    }

    // A text built for the local side keeps its words, and its pieces come from the
    // tokens it is handed.
    const MoveText built = MoveText::fromTokens(QStringLiteral("You move 24-21 13-8. "),
                                                {QStringLiteral("You"), QStringLiteral("move"), QStringLiteral("24-21"),
                                                 QStringLiteral("13-8.")});
    EXPECT_EQ(built.text, QStringLiteral("You move 24-21 13-8. "));
    EXPECT_EQ(built.player, QStringLiteral("You"));
    EXPECT_EQ(built.verb, QStringLiteral("move"));
    EXPECT_EQ(built.pieces, (QStringList{"You", "move", "24", "21", "13", "8"}));
}

TEST(MoveText, WritesTheEnteredMoves)
{
    struct Case {
        std::array<TurnMove, 4> moves;
        bool mirrored;
        const char* text;
    };
    const Case cases[] = {
        {{{{24, 18}, {13, 12}, {}, {}}}, false, "24-18 13-12 "},
        {{{{13, 7}, {8, 7}, {}, {}}}, false, "13-7 8-7 "},
        {{{{24, 18}, {26, 20}, {}, {}}}, true, "1-7 bar-5 "},
        {{{{3, 27}, {26, 22}, {}, {}}}, false, "3-off bar-22 "},
        {{{{}, {}, {}, {}}}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatTurnMoves(c.moves, c.mirrored), c.text);
    }
}

class CheckerMoves : public GameFixture {
protected:
    // Only these stacks stand on the board: the moving side's and the other side's.
    void standOnly(bool black, std::initializer_list<Stack> own, std::initializer_list<Stack> other)
    {
        setSide(gs.blackCheckers, {});
        setSide(gs.whiteCheckers, {});
        setSide(black ? gs.blackCheckers : gs.whiteCheckers, own);
        setSide(black ? gs.whiteCheckers : gs.blackCheckers, other);
    }
};

TEST_F(CheckerMoves, TopCheckerMovesAndStacks)
{
    setSide(gs.blackCheckers, {{8, 2}, {6, 3}});
    game.processBoardOutput("You move 8-5 6-5");   // no board line read yet: "You" is unknown
    gs.facts.player1 = "You";
    game.processBoardOutput("You move 8-5 6-5");
    const auto& b = gs.blackCheckers;
    EXPECT_EQ(b[1].point, 5);   // the top checker of 8 (slot 2)
    EXPECT_EQ(b[1].slot, 1);
    EXPECT_EQ(b[4].point, 5);   // the top checker of 6 (slot 3)
    EXPECT_EQ(b[4].slot, 2);
    EXPECT_EQ(sound.played, (QStringList{"move", "move"}));
    EXPECT_EQ(pauses.paused, (std::vector<int>{100, 100}));
}

TEST_F(CheckerMoves, AHitSendsTheBlotToItsBarWithoutAMoveSound)
{
    setSide(gs.blackCheckers, {{13, 2}});
    setSide(gs.whiteCheckers, {{8, 1}, {28, 1}});
    int checker = 0;
    int to = 8;
    ASSERT_TRUE(game.mover().moveBlackChecker(checker, to, true));
    EXPECT_EQ(gs.blackCheckers[1].point, 8);
    EXPECT_EQ(gs.blackCheckers[1].slot, 1);
    EXPECT_EQ(gs.whiteCheckers[0].point, place::WhiteBar);
    EXPECT_EQ(gs.whiteCheckers[0].slot, 2);    // above the one already there
    EXPECT_EQ(sound.played, QStringList{"hit"});
    ASSERT_EQ(view.refreshes.size(), 2u);      // the mover glides first, then the hit checker
    EXPECT_EQ(view.refreshes[0], std::make_pair(BoardSide::Black, 1));
    EXPECT_EQ(view.refreshes[1], std::make_pair(BoardSide::White, 0));
    EXPECT_EQ(gs.whitePips, 50);
}

// Which sounds a single move makes, in order, around its glide: a checker that glides
// into its own tray is heard as the bear-off sound with prfSMove, in place of the move
// sound; a hit is the hit sound alone.
TEST_F(CheckerMoves, TheSoundsOfAMoveFollowItsGlide)
{
    struct Case {
        const char* name;
        bool moveSetting;   // prfSMove
        bool playSound;     // the mover asks for the move sound
        bool black;
        std::initializer_list<Stack> own;   // the moving checker is record 0
        int destination;
        QStringList heard;
        std::initializer_list<Stack> other = {};
    };
    const Case cases[] = {
        {"black bears off", true, true, true, {{3, 1}}, 0, {"glide", "bearoff"}},
        {"black bears off without the setting", false, true, true, {{3, 1}}, 0, {"glide", "move"}},
        {"black moves to a point", true, true, true, {{8, 1}}, 5, {"glide", "move"}},
        {"white bears off", true, true, false, {{22, 1}}, 25, {"glide", "bearoff"}},
        {"white bears off without the setting", false, true, false, {{22, 1}}, 25, {"glide", "move"}},
        {"white moves to a point", true, true, false, {{22, 1}}, 24, {"glide", "move"}},
        {"a checker already off stays off", true, true, true, {{27, 1}}, 0, {"glide", "move"}},
        {"a bear-off where the move sound is left out", true, false, true, {{3, 1}}, 0, {"glide", "bearoff"}},
        {"a hit", true, true, true, {{8, 1}}, 5, {"glide", "hit", "glide"}, {{5, 1}}},
    };
    // The glide is the drawn board's answer to the announced move.
    followAnnouncement(events, &MatchEvents::checkerMoved, &events,
                       [this](BoardSide, int) { sound.played << QStringLiteral("glide"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.prfSMove = c.moveSetting;
        sound.played.clear();
        standOnly(c.black, c.own, c.other);
        int checker = 0;
        int to = c.destination;
        ASSERT_TRUE(c.black ? game.mover().moveBlackChecker(checker, to, c.playSound)
                            : game.mover().moveWhiteChecker(checker, to, c.playSound));
        EXPECT_EQ(sound.played, c.heard);
    }
}

TEST_F(CheckerMoves, WhiteTextsHitToo)
{
    gs.facts.player2 = "Ann";
    setSide(gs.blackCheckers, {{7, 1}, {6, 2}});
    setSide(gs.whiteCheckers, {{1, 2}});
    game.processBoardOutput("Ann moves 1-7");
    EXPECT_EQ(gs.blackCheckers[0].point, place::BlackBar);
    EXPECT_EQ(gs.blackCheckers[0].slot, 1);
    EXPECT_EQ(sound.played, QStringList{"hit"});
}

TEST_F(CheckerMoves, NormalisesTraysAndRefusesImpossibleMoves)
{
    struct Case {
        const char* name;
        bool black;
        std::initializer_list<Stack> own;
        int fromPoint;
        int destination;
        bool done;
        int landsOn;
        std::initializer_list<Stack> other = {};
    };
    const Case cases[] = {
        {"black below 1 goes to its tray", true, {{3, 1}, {27, 2}}, 3, -3, true, 27},
        {"black 0 likewise", true, {{3, 1}}, 3, 0, true, 27},
        {"white 26 goes to its tray", false, {{22, 1}}, 22, 26, true, 25},
        {"white 27 likewise", false, {{22, 1}}, 22, 27, true, 25},
        {"white 28 is its bar", false, {{22, 1}}, 22, 28, true, 28},
        {"black off the board", true, {{3, 1}}, 3, 29, false, 3},
        {"black onto white's bar", true, {{3, 1}}, 3, 28, false, 3},
        {"from no place", true, {{0, 1}}, 0, 5, false, 0},
        // Found by fuzzing: a point the other side holds took the checker too.
        {"black onto two white", true, {{8, 1}}, 8, 5, false, 8, {{5, 2}}},
        {"white onto three black", false, {{1, 1}}, 1, 7, false, 1, {{7, 3}}},
        {"black onto a white blot hits", true, {{8, 1}}, 8, 5, true, 5, {{5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        terminal.lines.clear();
        standOnly(c.black, c.own, c.other);
        int checker = blackOn(gs, c.fromPoint);
        if (!c.black)
            checker = 0;
        int to = c.destination;
        const bool done = c.black ? game.mover().moveBlackChecker(checker, to, true)
                                  : game.mover().moveWhiteChecker(checker, to, true);
        EXPECT_EQ(done, c.done);
        const CheckerArray& side = c.black ? gs.blackCheckers : gs.whiteCheckers;
        EXPECT_EQ(side[std::size_t(checker)].point, c.landsOn);
        EXPECT_EQ(terminal.lines.isEmpty(), c.done);
        if (!c.done) {
            ASSERT_FALSE(terminal.lines.isEmpty());
            EXPECT_TRUE(terminal.lines[0].startsWith(c.black ? "Error in MoveBlackChecker  " : "Error in MoveWhitechecker  "));
        }
    }
    // The tray checker takes the slot above those already off.
    setSide(gs.blackCheckers, {{27, 2}, {3, 1}});
    int checker = 2;
    int to = -2;
    game.mover().moveBlackChecker(checker, to, true);
    EXPECT_EQ(to, 27);
    EXPECT_EQ(gs.blackCheckers[2].slot, 3);
}

TEST_F(CheckerMoves, MalformedTextsAndEmptyPoints)
{
    gs.facts.player2 = "Ann";
    setSide(gs.whiteCheckers, {{1, 2}, {12, 2}});
    gs.die1 = 6;
    gs.die2 = 5;
    game.processBoardOutput("Ann moves 3-5 12-14");   // nothing on 3: skipped, 12-14 played
    EXPECT_EQ(whiteCheckersOn(gs, 14), 1);
    EXPECT_TRUE(gs.ismyTurn);
    EXPECT_EQ(gs.die1, 0);

    terminal.lines.clear();
    gs.die1 = 6;
    game.processBoardOutput("Ann moves 1-3 off-4");
    EXPECT_EQ(whiteCheckersOn(gs, 3), 1);           // pairs before the bad one stay played
    ASSERT_EQ(terminal.lines.size(), 1);
    EXPECT_TRUE(terminal.lines[0].startsWith("Error in ShowWhiteMovesFromString  "));
    EXPECT_EQ(gs.die1, 0);                          // the opponent has moved all the same

    // A move text onto a point that two of the other side hold moves nothing there.
    setSide(gs.blackCheckers, {{5, 2}});
    terminal.lines.clear();
    game.processBoardOutput("Ann moves 3-5");
    EXPECT_EQ(whiteCheckersOn(gs, 3), 1);
    EXPECT_EQ(whiteCheckersOn(gs, 5), 0);
    ASSERT_EQ(terminal.lines.size(), 1);
    EXPECT_TRUE(terminal.lines[0].startsWith("Error in MoveWhitechecker  "));
    setSide(gs.blackCheckers, {});

    gs.die1 = 4;
    gs.reversedBoard = true;
    terminal.lines.clear();
    game.processBoardOutput("Ann moves 1-7 8");      // 5 tokens: no checker moves
    EXPECT_EQ(gs.die1, 0);
    EXPECT_TRUE(gs.ismyTurn);
    EXPECT_TRUE(terminal.lines.isEmpty());
}

TEST_F(CheckerMoves, WinnersGoToProperTrayPlaces)
{
    setStartPosition(gs);
    game.winnerBlack();
    for (std::size_t i = 0; i < gs.blackCheckers.size(); ++i) {
        EXPECT_EQ(gs.blackCheckers[i].point, place::BlackTray);
        EXPECT_EQ(gs.blackCheckers[i].slot, int(i) + 1);
    }
    EXPECT_EQ(gs.blackPips, 0);
    EXPECT_EQ(ui.text(GameLabel::PipsBlack), "0");
    EXPECT_FALSE(gs.gameOver);      // online nothing ends here
    gs.isBot = true;
    game.winnerWhite();
    EXPECT_EQ(gs.whitePips, 0);
    EXPECT_TRUE(gs.gameOver);       // offline a side without pips ends the game
}

} // namespace
