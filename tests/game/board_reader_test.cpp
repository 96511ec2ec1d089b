#include "game_fixture.h"
#include "positions.h"
#include "game/pip_count.h"

namespace {

const QString kTestLine = QStringLiteral(
    "board:You:GnuBG:3:0:0:0:1:1:1:1:1:1:1:1:1:1:1:1:-1:-1:-1:-1:-1:-1:-1:-2:-1:-1:-1:0:0:1:0:0:6:4::"
    "1:1:1:0:1:-1:0:25:2:2:0:0:2:1:0:0");

using Label = GameLabel;

class BoardReaderTest : public GameFixture {
protected:
    int onPoint(const CheckerArray& side, int point) const
    {
        int n = 0;
        for (const CheckerRecord& c : side)
            n += c.point == point;
        return n;
    }
};

TEST_F(BoardReaderTest, ReadsTheEditorsTestLineWithTheOpponentsRoll)
{
    gs.gameInit = true;
    gs.blackCheckers[14] = CheckerRecord{5, 3};   // a stale record from before
    game.processBoardOutput(kTestLine);
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(onPoint(gs.blackCheckers, p), 1) << p;
    for (int p = 13; p <= 23; ++p)
        EXPECT_EQ(onPoint(gs.whiteCheckers, p), p == 20 ? 2 : 1) << p;
    EXPECT_EQ(onPoint(gs.blackCheckers, place::BlackTray), 2);
    EXPECT_EQ(onPoint(gs.whiteCheckers, place::WhiteTray), 2);
    // 14 checkers a side: the last record stands nowhere.
    EXPECT_EQ(gs.blackCheckers[14], CheckerRecord{});
    EXPECT_EQ(gs.whiteCheckers[14], CheckerRecord{});
    EXPECT_EQ(gs.blackCheckers[0], (CheckerRecord{1, 1}));
    EXPECT_EQ(gs.die1, 6);
    EXPECT_EQ(gs.die2, 4);
    EXPECT_FALSE(gs.ismyTurn);
    EXPECT_EQ(gs.turnPhase, TurnPhase::Double);
    EXPECT_EQ(view.dice, std::vector<BoardSide>{BoardSide::White});
    EXPECT_EQ(ui.text(Label::Player1), "You");
    EXPECT_EQ(ui.text(Label::Player2), "GnuBG");
    EXPECT_EQ(ui.text(Label::Status), "GnuBG rolled 6 and 4");
    EXPECT_EQ(gs.facts.lengthPoints(), 3);
    EXPECT_FALSE(gs.gameInit);
    EXPECT_EQ(view.repaints, 1);
    // The turn-start snapshot was taken with the new position.
    EXPECT_EQ(gs.whiteTurnStart, gs.whiteCheckers);
}

TEST_F(BoardReaderTest, LocalRollOrdersTheDiceAndCountsLegalMoves)
{
    engine.legal = {2, 0};
    game.processBoardOutput(startLine("You", "Ann", 3, 5, 0, 0));
    EXPECT_EQ(gs.die1, 5);
    EXPECT_EQ(gs.die2, 3);
    EXPECT_TRUE(gs.ismyTurn);
    EXPECT_EQ(gs.turnPhase, TurnPhase::PickUp);
    EXPECT_EQ(ui.text(Label::Status), "You  rolled 5 and 3");
    EXPECT_EQ(gs.legalMoveCtr, 2);
    EXPECT_EQ(engine.countSides, std::vector<int>{0});
    EXPECT_EQ(gs.blackPips, 167);
    EXPECT_EQ(gs.whitePips, 167);
    EXPECT_EQ(ui.text(Label::PipsBlack), "167");
    EXPECT_FALSE(gs.rolledDoubles);
}

// Online, whoever rolled: the pip labels count the position the line puts on the board,
// not the one before it.
TEST_F(BoardReaderTest, PipLabelsCountThePositionJustRead)
{
    struct Case {
        const char* what;
        QString line;
        bool firstBoard;
    } cases[] = {
        {"the opponent's roll", startLine("You", "Ann", 0, 0, 6, 4), false},
        {"the opponent's roll, mirrored", startLine("You", "Ann", 0, 0, 6, 4, 0), false},
        {"the first board of a game, before any roll", startLine("You", "Ann", 0, 0, 0, 0), true},
        {"the local roll", startLine("You", "Ann", 3, 1, 0, 0), false},
    };
    goOnline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A bear-off on the board before: 88 and 66 pips.
        setSide(gs.blackCheckers, {{6, 13}, {5, 2}});
        setSide(gs.whiteCheckers, {{19, 6}, {20, 6}});
        getPips(gs, events);
        ASSERT_EQ(ui.text(Label::PipsBlack), "88");
        ASSERT_EQ(ui.text(Label::PipsWhite), "66");
        gs.gameInit = c.firstBoard;

        game.processBoardOutput(c.line);

        EXPECT_EQ(ui.text(Label::PipsBlack), "167");
        EXPECT_EQ(ui.text(Label::PipsWhite), "167");
        EXPECT_EQ(gs.engineBoard[0][24], 2);
    }
}

TEST_F(BoardReaderTest, MirroredLinePutsBlackOnTheOtherSide)
{
    QString line = startLine("You", "Ann", 0, 0, 4, 4, 0);
    // Field 8: one black on 24; field 13: four white on 19; field 31: three white on 1.
    line.replace(":0:-2:0:0:0:0:5:", ":0:-1:0:0:0:0:4:");
    line.replace(":0:0:0:0:2:0:1:", ":0:0:0:0:3:0:1:");
    gs.gameInit = true;
    game.processBoardOutput(line);
    EXPECT_TRUE(gs.reversedBoard);
    EXPECT_EQ(onPoint(gs.blackCheckers, 24), 1);
    EXPECT_EQ(onPoint(gs.whiteCheckers, 1), 3);
    EXPECT_EQ(onPoint(gs.blackCheckers, 6), 5);
    EXPECT_EQ(gs.die1, 4);
    EXPECT_TRUE(gs.rolledDoubles);
}

// A line without dice is a whole position all the same: its checkers, names, scores and
// cube are read, as after a move text that could not be read; only a roll's part (the
// dice, their sound and the pause after them, what is said of the roll) waits for dice.
TEST_F(BoardReaderTest, LinesWithoutDiceAreWholePositions)
{
    game.processBoardOutput(startLine("You", "Ann", 6, 1, 0, 0));
    goOnline();
    QString quiet = startLine("You", "Bea", 0, 0, 0, 0, 25, 1, 2);
    quiet.replace(":0:5:0:3:", ":0:4:1:3:");                          // a checker from 6 to 7
    quiet.replace(":1:1:1:0:1:-1:0:25:", ":2:1:0:0:1:-1:0:25:");      // the cube at 2, ours
    quiet.replace(":2:0:1:0:0:0:0:", ":2:0:-1:0:0:0:0:");              // Bea on turn
    showStatus(gs.facts, events, "It's your turn. Please roll or double.");
    view.dice.clear();
    pauses.paused.clear();
    game.processBoardOutput(quiet);
    EXPECT_EQ(onPoint(gs.blackCheckers, 6), 4);
    EXPECT_EQ(onPoint(gs.blackCheckers, 7), 1);
    EXPECT_EQ(gs.facts.player2, "Bea");
    EXPECT_EQ(ui.text(Label::Score1), "1");
    EXPECT_EQ(ui.text(Label::Score2), "2");
    EXPECT_EQ(gs.theCubeVal, 2);
    EXPECT_TRUE(gs.blackOwnsCube);
    EXPECT_EQ(gs.blackPips, 168);
    EXPECT_EQ(gs.die1, 6);                   // no roll of the line's
    EXPECT_TRUE(view.dice.empty());
    EXPECT_TRUE(pauses.paused.empty());
    EXPECT_EQ(ui.text(Label::Status), "It's your turn. Please roll or double.");
    EXPECT_TRUE(gs.isPlaying);
    EXPECT_TRUE(gs.isLogging);
    // An unknown orientation is not read.
    const CheckerArray before = gs.blackCheckers;
    game.processBoardOutput(startLine("You", "Ann", 2, 1, 0, 0, 7));
    EXPECT_EQ(gs.die1, 6);
    EXPECT_EQ(gs.blackCheckers, before);
}

// Between a double and its answer the server's line still holds the old cube: the cube
// stays offered until a line shows it turned (taken) or a roll shows the game go on.
TEST_F(BoardReaderTest, ADoubleWaitingForItsAnswerKeepsTheCubeOffered)
{
    goOnline();
    game.processBoardOutput(startLine("You", "Ann", 0, 0, 6, 1));
    gs.theCubeVal = 2;                       // "Ann doubles.": turned and offered to us
    gs.cubeOfferedTo = 1;
    view.cubes.clear();
    game.processBoardOutput(startLine("You", "Ann", 0, 0, 0, 0));
    EXPECT_EQ(gs.theCubeVal, 2);
    EXPECT_EQ(view.cubes, (std::vector<std::pair<int, int>>{{1, 2}}));
    QString taken = startLine("You", "Ann", 0, 0, 0, 0);
    taken.replace(":1:1:1:0:1:-1:0:25:", ":2:1:0:0:1:-1:0:25:");
    game.processBoardOutput(taken);
    EXPECT_EQ(gs.cubeOfferedTo, 0);
    EXPECT_TRUE(gs.blackOwnsCube);
    EXPECT_EQ(view.cubes.size(), 1u);
}

// A watched game is drawn from its lines, which show dice only at the rolls.
TEST_F(BoardReaderTest, AWatchedGameFollowsItsLinesWithoutDice)
{
    goOnline("erin");
    game.processBoardOutput(startLine("erin", "frank", 3, 1, 0, 0));
    QString moved = startLine("erin", "frank", 0, 0, 0, 0);
    moved.replace(":0:5:0:3:", ":2:4:0:2:");                          // 8-5 6-5
    game.processBoardOutput(moved);
    EXPECT_TRUE(gs.isWatching);
    EXPECT_EQ(onPoint(gs.blackCheckers, 5), 2);
    EXPECT_EQ(onPoint(gs.blackCheckers, 8), 2);
    EXPECT_FALSE(gs.pickUpEnabled);
    EXPECT_NE(gs.turnPhase, TurnPhase::Double);   // not ours to double
}

TEST_F(BoardReaderTest, RefusesMalformedLinesWithAMessage)
{
    game.processBoardOutput(startLine("You", "Ann", 6, 1, 0, 0));
    const CheckerArray before = gs.blackCheckers;
    const QString bad[] = {
        QStringLiteral("board:You:Ann:5:0:0"),
        QString(startLine("You", "Ann", 6, 1, 0, 0)).replace(":0:5:0:3:", ":0:5:9:3:"),
        QString(startLine("You", "Ann", 6, 1, 0, 0)).replace(":0:5:0:3:", ":0:5:x:3:"),
    };
    for (const QString& line : bad) {
        SCOPED_TRACE(line.toStdString());
        terminal.lines.clear();
        game.processBoardOutput(line);
        ASSERT_EQ(terminal.lines.size(), 1);
        EXPECT_TRUE(terminal.lines[0].startsWith("Error in ProcessBoardOutput  "));
        EXPECT_EQ(gs.blackCheckers, before);
    }
}

TEST_F(BoardReaderTest, CubeFieldsOnline)
{
    QString owned = startLine("You", "Ann", 6, 1, 0, 0);
    owned.replace(":1:1:1:0:1:-1:0:25:", ":2:1:0:0:1:-1:0:25:");
    game.processBoardOutput(owned);
    EXPECT_EQ(gs.theCubeVal, 2);
    EXPECT_TRUE(gs.blackOwnsCube);
    QString centred = startLine("You", "Ann", 6, 1, 0, 0);
    centred.replace(":1:1:1:0:1:-1:0:25:", ":1:1:0:0:1:-1:0:25:");
    game.processBoardOutput(centred);
    EXPECT_EQ(gs.theCubeVal, 1);
    EXPECT_FALSE(gs.blackOwnsCube);
    EXPECT_EQ(ui.autoRollAsks, false);   // one side may not double
}

TEST_F(BoardReaderTest, ThePendingDoubleOfAResumedGame)
{
    QString resumed = startLine("You", "Ann", 0, 0, 0, 0);
    resumed.replace(":1:1:1:0:1:-1:0:25:", ":2:0:1:1:1:-1:0:25:");   // cube 2, a double pending
    gs.gameInit = true;
    game.processBoardOutput(resumed);
    EXPECT_EQ(view.cubes, (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(ui.enabled[GameControl::Accept], true);
    EXPECT_EQ(ui.enabled[GameControl::RejectMenu], true);
    EXPECT_TRUE(gs.ismyTurn);   // field 33 is 1
    EXPECT_EQ(gs.theCubeVal, 4);
    // Read again after the first board, the cube stays offered.
    view.cubes.clear();
    game.processBoardOutput(resumed);
    EXPECT_EQ(view.cubes, (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(gs.theCubeVal, 4);
}

TEST_F(BoardReaderTest, CrawfordStartsOnceAndEnds)
{
    struct Step {
        int score1;
        int score2;
        int length;
        int crawford;
        bool askToDouble;
    };
    const Step match[] = {
        {0, 0, 5, 0, true}, {3, 3, 5, 0, true}, {4, 3, 5, 1, false},
        {4, 4, 5, 0, true}, {4, 4, 5, 0, true},
    };
    for (const Step& s : match) {
        SCOPED_TRACE(testing::Message() << s.score1 << "-" << s.score2);
        game.processBoardOutput(startLine("You", "Ann", 6, 1, 0, 0, 25, s.score1, s.score2, s.length));
        EXPECT_EQ(gs.isCrawford, s.crawford);
        EXPECT_EQ(gs.AskToDouble, s.askToDouble);
    }
}

TEST_F(BoardReaderTest, NoCrawfordGameWhenBothSidesAreOneAway)
{
    // A 1-point match has no cube from its start; a match first seen at double match
    // point has had its Crawford game already.
    struct Case { const char* name; int score1, score2, length; bool askToDouble; bool autoRollAsks; };
    const Case cases[] = {
        {"1-point match", 0, 0, 1, false, false},
        {"4-4 of 5", 4, 4, 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gs.isCrawford = 0;
        gs.crawfordDone = false;
        gs.AskToDouble = true;
        ui.autoRollAsks = true;
        game.processBoardOutput(startLine("You", "Ann", 6, 1, 0, 0, 25, c.score1, c.score2, c.length));
        EXPECT_EQ(gs.isCrawford, 0);
        EXPECT_EQ(gs.AskToDouble, c.askToDouble);
        EXPECT_EQ(ui.autoRollAsks, c.autoRollAsks);
    }
}

TEST_F(BoardReaderTest, WatchingAndTheReadyToggle)
{
    goOnline("Bob");
    game.processBoardOutput(startLine("Bob", "Ann", 0, 0, 6, 2));   // the first line tells we watch
    game.processBoardOutput(startLine("Bob", "Ann", 6, 1, 0, 0));
    EXPECT_TRUE(gs.isWatching);
    EXPECT_FALSE(gs.isPlaying);
    EXPECT_EQ(ui.text(Label::Status), "Bob rolled 6 and 1");

    settings.prfToggleReady = true;
    server.ready = true;
    game.processBoardOutput(startLine("You", "Ann", 0, 0, 6, 1));
    game.processBoardOutput(startLine("You", "Ann", 0, 0, 5, 1));
    EXPECT_TRUE(gs.isPlaying);
    EXPECT_EQ(server.sent, QStringList{"toggle ready "});   // the session's toggle: once until answered
    server.sent.clear();
    server.readyAwaited = false;
    game.processBoardOutput(startLine("You", "Ann", 5, 1, 0, 0));   // our turn: no toggle
    EXPECT_TRUE(server.sent.isEmpty());
}

TEST_F(BoardReaderTest, MoveTextsGoToTheSidesReaders)
{
    game.processBoardOutput(startLine("You", "Ann", 0, 0, 6, 1));
    game.processBoardOutput("Ann moves 1-7 1-2 .");
    EXPECT_EQ(onPoint(gs.whiteCheckers, 7), 1);
    EXPECT_EQ(onPoint(gs.whiteCheckers, 2), 1);
    EXPECT_TRUE(gs.ismyTurn);
    EXPECT_EQ(gs.die1, 0);
    EXPECT_EQ(view.cleared.back(), DiceArea::White);
    game.processBoardOutput("You move 8-5 6-5");
    EXPECT_EQ(onPoint(gs.blackCheckers, 5), 2);
}

} // namespace
