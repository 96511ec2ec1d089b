// Replay of a saved log: the game list, stepping, rewinding at both ends, auto-play,
// the pace after a roll and the last block.
#include "records/log_replay.h"
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString board(int score1, int score2, int n)
{
    return QStringLiteral("board:You:alice:3:%1:%2:%3:0:0").arg(score1).arg(score2).arg(n)
        + QString(":0").repeated(44);
}

// Two games of a short log; the talk lines are never fed, a game's result and its score
// line are fed as one block.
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
    QStringList fed;      // each text handed to the dispatcher
    QStringList messages;
    QStringList games;
    bool buttons = false;
    int rollPauseMs = 0;  // what the drawing of a roll asks to wait
    LogReplayParts doors()
    {
        return {[this](const QString& line) {
                    fed << line;
                    return line.contains(" roll") ? rollPauseMs : 0;
                },
                [this](const QString& m) { messages << m; }, [this](bool on) { buttons = on; },
                [this](const QStringList& g) { games = g; }};
    }
};

struct LogReplayTest : ::testing::Test {
    Recorder r;
    LogReplay replay{r.doors()};
    // What `act` hands to the dispatcher, joined.
    template <class Act> QString fedBy(Act act)
    {
        const auto before = r.fed.size();
        act();
        return r.fed.mid(before).join(QString());
    }
    QString stepped() { return fedBy([&] { replay.step(); }); }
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
    // Each line is handed on by itself.
    EXPECT_EQ(fedBy([&] { replay.step(); }), "alice rolls 6 and 4.\r\nalice moves 1-7 7-11 .\r\n" + board(0, 0, 2) + "\r\n");
    EXPECT_EQ(r.fed.last(), board(0, 0, 2) + "\r\n");
    // The kibitz has none of the game texts and is left out.
    EXPECT_EQ(stepped(), "You roll 3 and 1.\r\nYou move 8-5 6-5 \r\n" + board(0, 0, 3) + "\r\n");
    EXPECT_EQ(stepped(), "alice doubles. Type 'accept' or 'reject'.\r\n");
    // The game's end shows with its score, as the log has them.
    EXPECT_EQ(stepped(), "You give up. alice wins 1 point.\r\nscore in 3 point match: alice-1 You-0\r\n");
    replay.step();
    replay.step();
    EXPECT_TRUE(r.messages.isEmpty());
    // The lines after the last block's end are shown too, then the end is told once.
    EXPECT_EQ(stepped(), "alice rolls 2 and 1.\r\nalice moves 1-2 1-3 .\r\n");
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
    EXPECT_EQ(stepped(), "alice rolls 6 and 4.\r\nalice moves 1-7 7-11 .\r\n" + board(0, 0, 2) + "\r\n");
}

TEST_F(LogReplayTest, AGameEntryShowsItsFirstBoardAndStepGoesOnFromThere)
{
    replay.open(kLog);
    replay.showGame(1);
    EXPECT_EQ(r.fed.last(), board(0, 1, 4));
    EXPECT_EQ(stepped(), "You roll 5 and 2.\r\nYou move 13-8 13-11 \r\n" + board(0, 1, 5) + "\r\n");
    EXPECT_EQ(fedBy([&] { replay.showGame(7); }), "");   // no such game
}

TEST_F(LogReplayTest, WithFewerThanFourBoardsBackAndGamesShowNothing)
{
    replay.open({board(0, 0, 1), "You roll 3 and 1.", board(0, 0, 2)});
    EXPECT_EQ(fedBy([&] {
                  replay.back();
                  replay.showGame(0);
              }),
              "");
    EXPECT_EQ(stepped(), "You roll 3 and 1.\r\n" + board(0, 0, 2) + "\r\n");
}

TEST_F(LogReplayTest, AutoPlayRunsToTheEndOnceAndASecondAutoOrAStepStopsIt)
{
    replay.open(kLog);
    replay.autoPlay();
    EXPECT_TRUE(replay.isRunning());
    EXPECT_EQ(r.fed.size(), 4);   // the first block and the next, up to its board line
    replay.autoPlay();   // a second Auto stops the run
    EXPECT_FALSE(replay.isRunning());
    QCoreApplication::processEvents();
    EXPECT_EQ(r.fed.size(), 4);
    replay.autoPlay();
    EXPECT_TRUE(replay.isRunning());
    replay.step();   // ends the run after the block it shows
    EXPECT_FALSE(replay.isRunning());
    const auto afterStep = r.fed.size();
    QCoreApplication::processEvents();
    EXPECT_EQ(r.fed.size(), afterStep);
    replay.autoPlay();
    for (int i = 0; i < 1000 && replay.isOpen(); ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(replay.isOpen());
    EXPECT_EQ(r.messages, QStringList{"End of file"});
    EXPECT_EQ(r.fed.mid(r.fed.size() - 2).join(QString()), "alice rolls 2 and 1.\r\nalice moves 1-2 1-3 .\r\n");
}

// The pause a roll's drawing asks for is the replay's own timer: the lines after it
// wait, while nothing waits inside the dispatcher.
TEST_F(LogReplayTest, TheLinesAfterARollWaitItsPauseOnTheReplaysTimer)
{
    r.rollPauseMs = 60 * 60 * 1000;   // never over within the test: the buttons decide
    replay.open(kLog);
    replay.step();
    EXPECT_EQ(r.fed.last(), "alice rolls 6 and 4.\r\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(r.fed.last(), "alice rolls 6 and 4.\r\n");
    // Step shows the rest of that block at once, then the next block up to its roll.
    EXPECT_EQ(stepped(), "alice moves 1-7 7-11 .\r\n" + board(0, 0, 2) + "\r\nYou roll 3 and 1.\r\n");
    // Auto goes on with the block being shown; a second Auto ends the run there.
    replay.autoPlay();
    EXPECT_TRUE(replay.isRunning());
    replay.autoPlay();
    EXPECT_FALSE(replay.isRunning());
    // A rewind drops what was waiting.
    replay.back();
    EXPECT_EQ(r.fed.last(), board(0, 0, 1));
    EXPECT_EQ(stepped(), "alice rolls 6 and 4.\r\n");

    // A short pause ends by itself, and the run reaches the end.
    r.rollPauseMs = 1;
    EXPECT_EQ(stepped(), "alice moves 1-7 7-11 .\r\n" + board(0, 0, 2) + "\r\nYou roll 3 and 1.\r\n");
    replay.autoPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !replay.isOpen(); }, 30000));
    EXPECT_EQ(r.messages, QStringList{"End of file"});
    EXPECT_EQ(r.fed.last(), "alice moves 1-2 1-3 .\r\n");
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

// Each way a game or match ends in a log, offline or on the server, is fed where it
// stands and ends a block there, with the score line after it; talk is not a result.
TEST_F(LogReplayTest, EveryGamesResultEndsItsBlockWithTheScoreAfterIt)
{
    struct Case {
        const char* result;
        bool ends;
    } cases[] = {
        {"You win the game and get 2 points. Congratulations!", true},
        {"GnuBG wins the game and gets 1 point. Sorry.", true},
        {"alice accepts and wins 2 points.", true},
        {"You accept and win 1 point.", true},
        {"You give up. GnuBG wins 1 point.", true},
        {"alice gives up. You win 2 points.", true},
        {"GnuBG resigns gammon", false},
        {"bob kibitzes: well played", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        replay.open({board(0, 0, 1), "You roll 3 and 1.", "You move 8-5 6-5 ", c.result,
                     "score in 3 point match: You-2 alice-0", "Starting a new game with alice.", board(2, 0, 2)});
        const QString next = stepped();
        if (c.ends)
            EXPECT_EQ(next, "You roll 3 and 1.\r\nYou move 8-5 6-5 \r\n" + QString::fromLatin1(c.result)
                                + "\r\nscore in 3 point match: You-2 alice-0\r\n");
        else
            EXPECT_EQ(next, "You roll 3 and 1.\r\nYou move 8-5 6-5 \r\nscore in 3 point match: You-2 alice-0\r\n");
        EXPECT_EQ(stepped(), board(2, 0, 2) + "\r\n");
    }
    // The match's end: its last game, the score, then the match line, each shown.
    replay.open({board(2, 0, 1), "You roll 6 and 5.", "You move 6-off 5-off ",
                 "You win the game and get 1 point. Congratulations!", "score in 3 point match: You-3 alice-0",
                 "You win the 3 point match 3-0"});
    EXPECT_EQ(stepped(), "You roll 6 and 5.\r\nYou move 6-off 5-off \r\nYou win the game and get 1 point. "
                         "Congratulations!\r\nscore in 3 point match: You-3 alice-0\r\n");
    EXPECT_EQ(stepped(), "You win the 3 point match 3-0\r\n");
}
