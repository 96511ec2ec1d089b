// Replay of a saved log: the game list, stepping, rewinding at both ends, auto-play
// and the last block.
#include "records/log_replay.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

QString board(int score1, int score2, int n)
{
    return QStringLiteral("board:You:alice:3:%1:%2:%3:0:0").arg(score1).arg(score2).arg(n)
        + QString(":0").repeated(44);
}

// Two games of a short log; the talk and result lines are never fed.
const QStringList kLog{
    "** Player alice has joined you for a 3 point match.",
    "Starting a new game with alice.",
    board(0, 0, 1),
    "alice rolls 6 and 4.",
    "alice moves 1-7 7-11 .",
    board(0, 0, 2),
    "You roll 3 and 1.",
    "bob kibitzes: ok",
    "You move 8-5 6-5 ",
    board(0, 0, 3),
    "alice doubles. Type 'accept' or 'reject'.",
    "You give up. alice wins 1 point.",
    "score in 3 point match: alice-1 You-0",
    "Starting a new game with alice.",
    board(0, 1, 4),
    "You roll 5 and 2.",
    "You move 13-8 13-11 ",
    board(0, 1, 5),
    "alice rolls 2 and 1.",
    "alice moves 1-2 1-3 .",
};

struct Recorder {
    QStringList fed;
    QStringList messages;
    QStringList games;
    bool buttons = false;
    LogReplayParts doors()
    {
        return {[this](const QString& b) { fed << b; }, [this](const QString& m) { messages << m; },
                [this](bool on) { buttons = on; }, [this](const QStringList& g) { games = g; }};
    }
};

struct LogReplayTest : ::testing::Test {
    Recorder r;
    LogReplay replay{r.doors()};
};

} // namespace

TEST_F(LogReplayTest, OpeningIndexesTheGamesAndShowsTheFirstBlock)
{
    ASSERT_TRUE(replay.open(kLog));
    EXPECT_EQ(r.games, (QStringList{"You(0)  alice(0)", "You(0)  alice(1)"}));
    EXPECT_EQ(replay.boardLines().size(), 5u);
    EXPECT_EQ(replay.gameLines(), (std::vector<qsizetype>{2, 14}));
    ASSERT_EQ(r.fed.size(), 1);
    EXPECT_EQ(r.fed[0], board(0, 0, 1) + "\r\n");
    EXPECT_TRUE(r.buttons);
    EXPECT_TRUE(replay.replayStep());
}

TEST_F(LogReplayTest, StepFeedsTheGameLinesOfOneBlockAndEndsCleanly)
{
    replay.open(kLog);
    replay.step();
    EXPECT_EQ(r.fed.last(), "alice rolls 6 and 4.\r\nalice moves 1-7 7-11 .\r\n" + board(0, 0, 2) + "\r\n");
    replay.step();
    // The kibitz has none of the game texts and is left out.
    EXPECT_EQ(r.fed.last(), "You roll 3 and 1.\r\nYou move 8-5 6-5 \r\n" + board(0, 0, 3) + "\r\n");
    replay.step();
    EXPECT_EQ(r.fed.last(), "alice doubles. Type 'accept' or 'reject'.\r\n");
    replay.step();
    replay.step();
    EXPECT_TRUE(r.messages.isEmpty());
    replay.step();
    // The lines after the last block's end are shown too, then the end is told once.
    EXPECT_EQ(r.fed.last(), "alice rolls 2 and 1.\r\nalice moves 1-2 1-3 .\r\n");
    EXPECT_EQ(r.messages, QStringList{"End of file"});
    EXPECT_FALSE(replay.isOpen());
    EXPECT_FALSE(r.buttons);
    const auto fedBefore = r.fed.size();
    replay.step();
    replay.back();
    replay.autoPlay();
    EXPECT_EQ(r.fed.size(), fedBefore);
    EXPECT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.games.size(), 2);   // the list stays until the next log
}

TEST_F(LogReplayTest, BackShowsTheBoardBeforeAndStaysAtTheFirst)
{
    replay.open(kLog);
    replay.step();
    replay.step();   // board 3 shown
    replay.back();
    EXPECT_EQ(r.fed.last(), board(0, 0, 2));
    replay.back();
    EXPECT_EQ(r.fed.last(), board(0, 0, 1));
    replay.back();
    EXPECT_EQ(r.fed.last(), board(0, 0, 1));
    EXPECT_TRUE(r.messages.isEmpty());
    // Step goes on with the play after the board shown.
    replay.step();
    EXPECT_EQ(r.fed.last(), "alice rolls 6 and 4.\r\nalice moves 1-7 7-11 .\r\n" + board(0, 0, 2) + "\r\n");
}

TEST_F(LogReplayTest, AGameEntryShowsItsFirstBoardAndStepGoesOnFromThere)
{
    replay.open(kLog);
    replay.showGame(1);
    EXPECT_EQ(r.fed.last(), board(0, 1, 4));
    replay.step();
    EXPECT_EQ(r.fed.last(), "You roll 5 and 2.\r\nYou move 13-8 13-11 \r\n" + board(0, 1, 5) + "\r\n");
    replay.showGame(7);   // no such game
    EXPECT_EQ(r.fed.last(), "You roll 5 and 2.\r\nYou move 13-8 13-11 \r\n" + board(0, 1, 5) + "\r\n");
}

TEST_F(LogReplayTest, WithFewerThanFourBoardsBackAndGamesShowNothing)
{
    replay.open({board(0, 0, 1), "You roll 3 and 1.", board(0, 0, 2)});
    const auto fed = r.fed.size();
    replay.back();
    replay.showGame(0);
    EXPECT_EQ(r.fed.size(), fed);
    replay.step();
    EXPECT_EQ(r.fed.last(), "You roll 3 and 1.\r\n" + board(0, 0, 2) + "\r\n");
}

TEST_F(LogReplayTest, AutoPlayRunsToTheEndOnceAndAStepStopsIt)
{
    replay.open(kLog);
    replay.autoPlay();
    EXPECT_TRUE(replay.isRunning());
    replay.autoPlay();   // refused: one run at a time
    const auto afterStart = r.fed.size();
    EXPECT_EQ(afterStart, 2);
    replay.step();   // ends the run after its block
    EXPECT_FALSE(replay.isRunning());
    QCoreApplication::processEvents();
    EXPECT_EQ(r.fed.size(), afterStart + 1);
    replay.autoPlay();
    for (int i = 0; i < 1000 && replay.isOpen(); ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(replay.isOpen());
    EXPECT_EQ(r.messages, QStringList{"End of file"});
    EXPECT_EQ(r.fed.last(), "alice rolls 2 and 1.\r\nalice moves 1-2 1-3 .\r\n");
}

TEST_F(LogReplayTest, ABoardScoreThatIsNoNumberClosesTheLogWithAMessage)
{
    QString broken = board(0, 0, 1);
    broken.replace("board:You:alice:3:0:", "board:You:alice:3:x:");
    EXPECT_FALSE(replay.open({broken, "You roll 3 and 1."}, "/tmp/broken.log"));
    EXPECT_FALSE(replay.isOpen());
    EXPECT_TRUE(r.fed.isEmpty());
    EXPECT_EQ(r.messages,
              QStringList{"End of file or error: /tmp/broken.log, line 1: the score of a board line is no number"});
}

TEST_F(LogReplayTest, LinesWithoutAGameAreRefusedNamingTheLog)
{
    EXPECT_FALSE(replay.open({"", "x", "not a log at all", QString(3, QChar(0))}, "/tmp/x.log"));
    EXPECT_FALSE(replay.isOpen());
    EXPECT_TRUE(r.fed.isEmpty());
    EXPECT_EQ(r.messages,
              QStringList{"/tmp/x.log holds nothing to replay: no line of it is a board, roll, move or double line."});
    // One game line is enough to replay.
    EXPECT_TRUE(replay.open({"noise", "You roll 3 and 1."}, "/tmp/y.log"));
}

TEST_F(LogReplayTest, ASecondLogReplacesTheFirstsGames)
{
    replay.open(kLog);
    replay.open({board(2, 2, 1)});
    EXPECT_EQ(r.games, QStringList{"You(2)  alice(2)"});
}
