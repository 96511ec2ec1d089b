// The running program against a scripted server that speaks as servers other than FIBS
// do: boards after a move with the mover's dice at 0, watched games whose boards show
// dice only at the rolls, bear-offs written "6-home", a resumed match whose first part
// this client never saw. What the player sees follows the server's lines; the cube
// doubles whenever the server asks to roll or double; bursts of boards are caught up.
#include "recorded_program.h"
#include "display/board_description.h"
#include "display/board_widget.h"
#include "mainwindow/server_pane.h"
#include "records/gnubg_judge.h"
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

namespace {

// A board line of the two players, from FIBS's start position: fields 2.. as given
// (the field number, counted from 1 as the server counts them, and its value).
QByteArray board(const QByteArray& first, const QByteArray& second, std::initializer_list<std::pair<int, int>> fields)
{
    QList<QByteArray> f = fibs::boardLine(first, second).split(':');
    for (const auto& [field, value] : fields)
        f[field - 1] = QByteArray::number(value);
    return f.join(':') + "\r\n";
}

// Fields of the board line: the dice (34..37), the side on roll (33), the scores (5, 6).
constexpr int kTurn = 33, kMyDie = 34, kMyDie2 = 35, kHisDie = 36, kHisDie2 = 37;

// How a server resumes the saved match of ivan and dave, ivan 0, 1 or 2 points up: FIBS
// writes "points for ivan: 1", others "points for user ivan: 2".
QByteArray resumed(const QByteArray& pointsFor, int ivan)
{
    return "You are now playing with dave. Your running match was loaded.\r\n"
           "turn: ivan.\r\n"
           "match length: 3\r\n"
           "points for " + pointsFor + "ivan: " + QByteArray::number(ivan) + "\r\n"
           "points for " + pointsFor + "dave: 0\r\n";
}

struct OnlineBoards : RecordedProgram {
    std::unique_ptr<FakeFibsServer> server;
    // The server runs the script after the login of the user.
    void serve(const QList<FakeFibsServer::Step>& script, const QString& user = QStringLiteral("alice"))
    {
        server = std::make_unique<FakeFibsServer>(loginScript(user.toLatin1()) + script);
        ASSERT_TRUE(server->listen());
        ASSERT_NE(logIn(server->port(), user), nullptr);
    }
    void serveAndWait(const QList<FakeFibsServer::Step>& script, const QString& user = QStringLiteral("alice"))
    {
        serve(script, user);
        ASSERT_TRUE(server->waitForScriptEnd()) << server->failure().toStdString();
    }
    // The user answers the double's question with yes, and presses the cube.
    void doubleByTheCube()
    {
        reporter.queueAnswer(true);
        BoardPress press;
        press.onCube = true;
        program->match().press(press);
        ASSERT_TRUE(server->waitForScriptEnd()) << server->failure().toStdString();
        EXPECT_FALSE(server->receivedLines().contains("move  "));
    }
    bool shouted(const QString& text)
    {
        return QTest::qWaitFor(
            [&] { return window().findChild<QPlainTextEdit*>("txtShouts")->toPlainText().contains(text); }, 10000);
    }
    QString pane() { return window().serverPane().textBox()->toPlainText(); }
    QString description() { return describeBoard(program->match().state(), DrawnDiceAndCube{}); }
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// What the board says to a screen reader step by step as a match goes from one game to
// the next: after each step of the server's lines, how the description begins and what
// it no longer says.
struct DescribedStep {
    QByteArray lines;
    const char* begins;
    QStringList absent;
};

struct DescribedGames : OnlineBoards {
    QString said() { return program->board().widget()->accessibleDescription(); }
    void follow(const QString& user, const QByteArray& opening, const QList<DescribedStep>& steps)
    {
        QList<FakeFibsServer::Step> script{FakeFibsServer::send(opening)};
        for (const DescribedStep& step : steps)
            script << FakeFibsServer::pause(1500) << FakeFibsServer::send(step.lines);
        serve(script, user);
        for (const DescribedStep& step : steps) {
            SCOPED_TRACE(step.begins);
            EXPECT_TRUE(QTest::qWaitFor([&] { return said().startsWith(step.begins); }, 10000))
                << said().toStdString();
            for (const QString& word : step.absent)
                EXPECT_FALSE(said().contains(word)) << said().toStdString();
        }
        EXPECT_TRUE(server->waitForScriptEnd()) << server->failure().toStdString();
    }
};

// Playing: the first game ends on the local side's roll, the dice still on the board;
// the next game's opening roll and its turns are said, never the last game's end.
TEST_F(DescribedGames, APlayersSecondGameIsSaidAsItStands)
{
    follow("ivan",
           "** Player dave has joined you for a 3 point match.\r\n"
           "Starting a new game with dave.\r\n"
           "You rolled 3, dave rolled 5\r\n"
           "dave makes the first move.\r\n",
           {{board("You", "dave", {{kMyDie, 6}, {kMyDie2, 5}, {kTurn, 1}})
                 + "You win the game and get 1 point. Congratulations!\r\n",
             "You won the game, 1 point", {"dice", "on roll"}},
            {"score in 3 point match: ivan-1 dave-0\r\n"
             "Starting a new game with dave.\r\n"
             "You rolled 2, dave rolled 4\r\n"
             "dave makes the first move.\r\n"
                 + board("You", "dave", {{5, 1}, {kHisDie, 4}, {kHisDie2, 2}, {kTurn, -1}}),
             "dave on roll, dice 4 and 2", {"won"}},
            {"dave moves 17-22 19-22 .\r\n"
                 + board("You", "dave", {{5, 1}, {24, -2}, {26, -4}, {29, -2}, {kTurn, 1}})
                 + "It's your turn. Please roll or double.\r\n",
             "You on roll", {"won", "dice"}}});
}

// Watching: the watched game's end, then the next game's roll of the other player.
TEST_F(DescribedGames, AWatchedSecondGameIsSaidAsItStands)
{
    follow("alice", "You are now watching erin.\r\n",
           {{board("erin", "frank", {{kMyDie, 6}, {kMyDie2, 5}, {kTurn, 1}})
                 + "erin wins the game and gets 1 point.\r\n",
             "erin won the game, 1 point", {"dice", "on roll"}},
            {"score in 3 point match: erin-1 frank-0\r\n"
                 + board("erin", "frank", {{5, 1}, {kHisDie, 4}, {kHisDie2, 2}, {kTurn, -1}}),
             "frank on roll, dice 4 and 2", {"won"}}});
}

// This server sends the board after the opponent's move with his dice at 0, so no line
// ever showed his roll; then it asks to roll or double. A press on the cube doubles.
TEST_F(OnlineBoards, TheCubeDoublesWhenTheServerAsksToRollOrDouble)
{
    serve({FakeFibsServer::send("** Player dave has joined you for a 3 point match.\r\n"
                                   "Starting a new game with dave.\r\n"
                                   "You rolled 3, dave rolled 5\r\n"
                                   "dave makes the first move.\r\n"
                                   "dave moves 17-22 19-22 .\r\n"
                                   + board("You", "dave", {{24, -2}, {26, -4}, {29, -2}, {kTurn, 1}})
                                   + "It's your turn. Please roll or double.\r\n"),
           FakeFibsServer::expect("double ")},
          "ivan");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane().contains("Please roll or double."); }, 10000));
    doubleByTheCube();
    ASSERT_EQ(reporter.entries().size(), 1);
    EXPECT_EQ(reporter.entries().at(0).text, "Do you want to double?");
    EXPECT_TRUE(description().startsWith("You on roll")) << description().toStdString();
}

// A match resumed from the server's saved copy, the first part never seen by this
// client. Its first turn shows no roll of the opponent's: the board the client asks for
// shows the position, the local side on roll and the cube its to turn. The cube doubles.
TEST_F(OnlineBoards, TheCubeDoublesOnTheFirstTurnAfterAResume)
{
    serve({FakeFibsServer::send(resumed("", 1)), FakeFibsServer::expect("board "),
           FakeFibsServer::send(board("You", "dave", {{5, 1}, {kTurn, 1}})), FakeFibsServer::expect("double ")},
          "ivan");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().label(WindowLabel::Player2)->text() == "dave"; }, 10000));
    doubleByTheCube();
    EXPECT_EQ(reporter.entries().size(), 1);
}

// The same resume as this server writes it ("points for user ivan: 2"), played to its
// end: the match ends on its real score, and its log, which begins at the resume,
// becomes a match file that GNU Backgammon reads whole.
TEST_F(OnlineBoards, AResumedMatchEndsOnItsScoreAndConverts)
{
    state().settings.prfSaveAll = true;
    serve({FakeFibsServer::send(resumed("user ", 2) + board("You", "dave", {{5, 2}, {39, 0}, {40, 0}, {kTurn, 1}})
                                + "dave wants to resign. You will win 1 point. Type 'accept' or 'reject'.\r\n"),
           FakeFibsServer::expect("accept "),
           FakeFibsServer::send("You accept and win 1 point.\r\n"
                                "You win the 3 point match 3-0 .\r\n"
                                + fibs::whoLine("dave") + "\r\n" + fibs::whoLine("ivan") + "\r\n")},
          "ivan");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane().contains("wants to resign"); }, 10000));
    EXPECT_EQ(window().label(WindowLabel::Score1)->text(), "2");
    program->match().accept();
    ASSERT_TRUE(server->waitForScriptEnd()) << server->failure().toStdString();

    const QDir matFolder(QDir(paths().dataFolder).filePath("jf_mat"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !matFolder.entryList({"*_dave.mat"}, QDir::Files).isEmpty(); }, 10000))
        << reporter.texts().join('|').toStdString();
    EXPECT_EQ(window().label(WindowLabel::Score1)->text(), "3");
    EXPECT_EQ(window().label(WindowLabel::Score2)->text(), "0");
    EXPECT_TRUE(description().contains("score 3-0 of 3")) << description().toStdString();
    EXPECT_TRUE(reporter.texts().isEmpty()) << reporter.texts().join('|').toStdString();
    const QString mat = matFolder.filePath(matFolder.entryList({"*_dave.mat"}, QDir::Files).first());
    EXPECT_EQ(bytesOf(mat), " 3 point match\r\n\r\n Game 1\r\n" + QByteArray(" dave : 0").leftJustified(33)
                                + "You : 2\r\n" + QByteArray(33, ' ') + " Wins 1 points and the match\r\n");
    // The resumed game began before the log: a match file holds no move of it, and GNU
    // Backgammon reads the match at the score it was loaded at, without a complaint.
    const QString judged = runGnubg({"import mat " + mat, "show score"});
    EXPECT_TRUE(judged.contains("dave 0, You 2 (match to 3 points")) << judged.toStdString();
    EXPECT_FALSE(gnubgWarned(judged)) << judged.toStdString();
}

// Watching: the boards show dice only at the rolls; the board follows every one of them.
TEST_F(OnlineBoards, AWatchedGameIsDrawnFromBoardsWithoutDice)
{
    serveAndWait({FakeFibsServer::send("You are now watching erin.\r\n"
                                       + board("erin", "frank", {{kMyDie, 3}, {kMyDie2, 1}})
                                       // erin moves 8-5 6-5, the board after it has no dice
                                       + board("erin", "frank", {{12, 2}, {13, 4}, {15, 2}, {kTurn, -1}})
                                       + "13 carl done\r\n")});
    ASSERT_TRUE(shouted("done"));
    EXPECT_TRUE(game().isWatching);
    EXPECT_EQ(blackOn(5), 2);
    EXPECT_EQ(blackOn(8), 2);
    EXPECT_EQ(window().label(WindowLabel::Player1)->text(), "erin");
    EXPECT_EQ(window().label(WindowLabel::PipsBlack)->text(), "163");
}

// A move text that cannot be read ("6-home") is mended by the board line after it.
TEST_F(OnlineBoards, AnUnreadableMoveIsMendedByTheNextBoard)
{
    // bob bears off from his home board (19..24): three on 19, two on 24, ten off.
    const std::initializer_list<std::pair<int, int>> home = {
        {8, 0}, {19, 0}, {24, 0}, {26, -3}, {31, -2}, {47, 10}, {kTurn, -1}, {kHisDie, 6}, {kHisDie2, 5}};
    serveAndWait({FakeFibsServer::send("** Player bob has joined you for a 3 point match.\r\n"
                                       "Starting a new game with bob.\r\n"
                                       + board("You", "bob", home)
                                       + "bob moves 6-home 6-5 .\r\n"
                                       + board("You", "bob", {{8, 0}, {19, 0}, {24, 0}, {26, -2}, {30, -1}, {31, -1},
                                                              {47, 11}, {kTurn, 1}})
                                       + "13 carl done\r\n")});
    ASSERT_TRUE(shouted("done"));
    EXPECT_TRUE(pane().contains("6-home")) << pane().toStdString();   // the move was reported unread
    // bob: two on 19 (6 pips each), one on 23 (2), one on 24 (1): 15 pips.
    EXPECT_EQ(window().label(WindowLabel::PipsWhite)->text(), "15");
    int off = 0;
    for (const CheckerRecord& c : program->match().state().whiteCheckers)
        off += c.point == place::WhiteTray;
    EXPECT_EQ(off, 11);
}

// Twenty boards with new dice in one burst, then a shout: the client catches up with
// the server instead of pausing after each roll.
TEST_F(OnlineBoards, ABurstOfRollsIsCaughtUpWithoutTheirPauses)
{
    QByteArray burst = "You are now watching erin.\r\n";
    for (int i = 0; i < 20; ++i) {
        const bool erin = i % 2 == 0;
        burst += board("erin", "frank", {{erin ? kMyDie : kHisDie, 1 + i % 6}, {erin ? kMyDie2 : kHisDie2, 1 + (i + 2) % 6},
                                         {kTurn, erin ? 1 : -1}});
    }
    burst += "13 carl behind the burst\r\n";
    serve({FakeFibsServer::pause(300), FakeFibsServer::send(burst)});
    ASSERT_TRUE(server->waitForLines(7)) << server->failure().toStdString();   // the login's answers: all is in
    pauses.clear();
    ASSERT_TRUE(server->waitForScriptEnd()) << server->failure().toStdString();
    ASSERT_TRUE(shouted("behind the burst"));
    int waited = 0;
    for (const int ms : pauses.waits())
        waited += ms;
    // Each roll alone would wait 500 ms: twenty of them 10 s. A chunk boundary inside the
    // burst may leave one roll with nothing behind it yet.
    EXPECT_LT(waited, 2500);
    EXPECT_EQ(window().label(WindowLabel::Player1)->text(), "erin");
}

} // namespace
