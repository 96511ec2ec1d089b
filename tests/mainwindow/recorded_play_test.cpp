// Every match recorded as it was played, against the real GNU Backgammon with seeded
// dice: a match played by moves typed into the typing box, a click during the pause
// after the player's own double, and the ways a match ends or is left, each followed by
// what comes next. The log, the match file gnubg imports, the saved files and the
// messages are checked.
#include "recorded_program.h"
#include "lobby/typed_talk.h"
#include "support/fake_fibs_server.h"
#include "base/log_files.h"
#include "records/gnubg_judge.h"
#include "records/jellyfish_position.h"
#include "records/log_text.h"
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kNoData = QStringLiteral("sorry..no data was saved");

struct RecordedPlay : SavingEngineProgram {
    const GameState& gs() { return program->match().state(); }
    QString folder(const QString& name) { return QDir(paths().dataFolder).filePath(name); }
    // The finished match logs (named by their date), never oops.log.
    QStringList matchLogs() { return filesIn("log", "2*.log"); }
    QStringList linesOf(const QString& path) { return readTextLines(path).value_or(QStringList{}); }
    // A line typed into the typing box with "Server" chosen, and Enter.
    void type(const QString& line)
    {
        TypedTalk& typed = program->talk().typed();
        typed.opTerminal()->click();
        typed.txtType()->setPlainText(line);
        QTest::keyClick(typed.txtType(), Qt::Key_Return);
    }
    // The player's turns to the match's end, by the hint's moves: typed into the typing
    // box, or entered on the board. Engine doubles are taken.
    void playToTheEnd(bool typed)
    {
        for (int step = 0; step < 600 && !gs().isMatchOver; ++step) {
            if (gs().isDoubled && typed) {
                type("accept");
            } else if (gs().isDoubled) {
                program->match().accept();
            } else if (gs().gameOver) {
                BoardPress next;
                next.onDice = true;
                program->match().press(next);
            } else if (!gs().ismyTurn) {
                QTest::qWait(5);
            } else if (!typed) {
                playTheLocalTurnByTheHint(*program);
            } else if (gs().die1 == 0) {
                type("roll");
            } else {
                window().button(Control::HintButton)->click();
                type("move " + gs().bestMovePlayer.simplified());
            }
        }
        ASSERT_TRUE(gs().isMatchOver) << state().matchLines.gameLog.join('\n').toStdString();
    }
    // What gnubg says of the match file: the final score as "GnuBG a, You b".
    QString importedScore(const QString& mat, QString* output = nullptr)
    {
        const QString out = runGnubg({"import mat " + mat, "show score"});
        if (output)
            *output = out;
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("is: (GnuBG \\d+, You \\d+) \\(match to")).match(out);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<no score> ") + out;
    }
    // The final score as the log's last line, the match's end, tells it.
    static QString loggedScore(const QStringList& log)
    {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^(You win|GnuBG wins) the \\d+ point match (\\d+)-(\\d+)$"))
                .match(log.isEmpty() ? QString() : log.last());
        if (!m.hasMatch())
            return QStringLiteral("<no end> ") + (log.isEmpty() ? QString() : log.last());
        const bool youWon = m.captured(1) == "You win";
        const QString winner = m.captured(2);
        const QString loser = m.captured(3);
        return QStringLiteral("GnuBG %1, You %2").arg(youWon ? loser : winner, youWon ? winner : loser);
    }
    // The one saved log with its match file, imported by gnubg to the score the log ends
    // with and without a complaint.
    void expectSavedAndImportedAsPlayed()
    {
        const QStringList logs = matchLogs();
        ASSERT_EQ(logs.size(), 1) << logs.join(' ').toStdString();
        const QStringList log = linesOf(logs.front());
        const QStringList mats = filesIn("jf_mat", "*.mat");
        ASSERT_EQ(mats.size(), 1);
        EXPECT_EQ(QFileInfo(mats.front()).completeBaseName(), QFileInfo(logs.front()).completeBaseName());
        QString out;
        EXPECT_EQ(importedScore(mats.front(), &out), loggedScore(log)) << log.join('\n').toStdString() << out.toStdString();
        EXPECT_FALSE(gnubgWarned(out)) << out.toStdString();
        EXPECT_FALSE(reporter.texts().contains(kNoData));
    }
};

TEST_F(RecordedPlay, AMatchOfTypedMovesIsLoggedAndImportedAsPlayed)
{
    startOfflineMatch(*program, 1);
    playToTheEnd(true);
    const QStringList logs = matchLogs();
    ASSERT_EQ(logs.size(), 1);
    const QStringList log = linesOf(logs.front());
    // Each of the player's rolls is followed by his move before the engine's next roll.
    int ownMoves = 0;
    for (qsizetype i = 0; i < log.size(); ++i) {
        if (!log[i].startsWith("You roll "))
            continue;
        const qsizetype next =
            log.indexOf(QRegularExpression(QStringLiteral("(You move |You can't move|GnuBG rolls|You win).*")), i + 1);
        ASSERT_GT(next, i) << log.join('\n').toStdString();
        EXPECT_FALSE(log[next].startsWith("GnuBG rolls")) << log.mid(i, next - i + 1).join('\n').toStdString();
        ownMoves += log[next].startsWith("You move ");
    }
    EXPECT_GT(ownMoves, 3);
    expectSavedAndImportedAsPlayed();
}

// The waits of the recorded program, and the player's click on the board's right half
// (which rolls) coming while the program waits the given time: a wait that lets input
// through hands it on at once, one that holds input leaves it for later.
struct ClickDuringWait : RecordingPauses {
    int clickDuringMs = -1;
    QPointer<QWidget> board;
    void clickIfDue(int ms)
    {
        if (ms != clickDuringMs || !board)
            return;
        clickDuringMs = -1;
        const QPointF right(board->width() * 0.75, board->height() * 0.5);
        QCoreApplication::postEvent(board, new QMouseEvent(QEvent::MouseButtonPress, right, board->mapToGlobal(right),
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }
    void pauseMs(int ms) override
    {
        clickIfDue(ms);
        RecordingPauses::pauseMs(ms);
    }
    void delayMs(int ms) override
    {
        clickIfDue(ms);
        RecordingPauses::delayMs(ms);
    }
};

struct DoublePause : RecordedPlay {
    ClickDuringWait waits;
    void adjustParts(ProgramParts& parts) override
    {
        RecordedPlay::adjustParts(parts);
        parts.pauses = &waits;
    }
};

TEST_F(DoublePause, AClickDuringThePauseAfterTheOwnDoubleWaitsForTheTake)
{
    startOfflineMatch(*program, 2);
    // The player's first turn without dice, the cube still in the middle.
    for (int step = 0; step < 200 && !(gs().ismyTurn && gs().die1 == 0 && gs().turnPhase == TurnPhase::Double); ++step) {
        if (gs().ismyTurn)
            playTheLocalTurnByTheHint(*program);
        else
            QTest::qWait(5);
    }
    ASSERT_TRUE(gs().ismyTurn && gs().die1 == 0);
    // The player agrees to double, and clicks to roll while the client waits for
    // GnuBG's answer.
    waits.board = window().findChild<QWidget*>("BoardShow");
    ASSERT_TRUE(waits.board);
    waits.clickDuringMs = 2000;
    reporter.queueAnswer(true);
    const qsizetype before = state().matchLines.gameLog.size();
    BoardPress cube;
    cube.onCube = true;
    program->match().press(cube);
    QCoreApplication::processEvents();

    EXPECT_EQ(waits.clickDuringMs, -1);   // the click came
    ASSERT_EQ(gs().theCubeVal, 2) << reporter.texts().join('|').toStdString();
    const QStringList after = state().matchLines.gameLog.mid(before);
    ASSERT_GE(after.size(), 3) << after.join('\n').toStdString();
    EXPECT_EQ(after[0], "You double. Please wait for GnuBG to accept or reject.") << after.join('\n').toStdString();
    EXPECT_EQ(after[1], "GnuBG accepts the double. The cube shows 2.");
    EXPECT_TRUE(after[2].startsWith("You roll ")) << after.join('\n').toStdString();
    EXPECT_EQ(after.filter(QRegularExpression(QStringLiteral("^You roll "))).size(), 1) << after.join('\n').toStdString();

    playToTheEnd(false);
    expectSavedAndImportedAsPlayed();
    const QStringList log = linesOf(matchLogs().front());
    EXPECT_TRUE(log.contains("GnuBG accepts the double. The cube shows 2."));
}

// Online, a move typed into the typing box in the player's turn goes out as the board's
// move command, and the saved log holds it as it holds a move entered on the board.
TEST_F(RecordedProgram, AnOnlineMoveTypedIntoTheTypingBoxIsSentAndLogged)
{
    state().settings.prfSaveAll = true;
    QList<QByteArray> board = fibs::boardLine("You", "bob").split(':');
    board[33] = "4";
    board[34] = "2";
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::send("** Player bob has joined you for a 3 point match.\r\nStarting a new game with bob.\r\n"
                                   + board.join(':') + "\r\n")
           << FakeFibsServer::expect("move 13-9 13-11  ")
           << FakeFibsServer::send("You win the 3 point match 3-0 .\r\n");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    const GameState& gs = program->match().state();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gs.ismyTurn && gs.die1 == 4; }, 10000)) << server.failure().toStdString();
    TypedTalk& typed = program->talk().typed();
    typed.opTerminal()->click();
    typed.txtType()->setPlainText("move 13-9 13-11");
    QTest::keyClick(typed.txtType(), Qt::Key_Return);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    const QDir logs(QDir(paths().dataFolder).filePath("log"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !logs.entryList({"*_bob.log"}, QDir::Files).isEmpty(); }, 10000));
    const QStringList log =
        readTextLines(logs.filePath(logs.entryList({"*_bob.log"}, QDir::Files).front())).value_or(QStringList{});
    const qsizetype moved = log.indexOf("You move 13-9 13-11 ");
    ASSERT_GT(moved, 0) << log.join('\n').toStdString();
    EXPECT_TRUE(log[moved - 1].startsWith("board:You:bob:")) << log.join('\n').toStdString();
    EXPECT_EQ(log.last(), "You win the 3 point match 3-0 .");
}

// Connecting during an offline match keeps its lines as the offline reset keeps them:
// in oops.log, once, when every match is saved; nothing is written when matches are
// not saved.
struct ConnectingDuringAMatch : RecordedPlay {
    void connectDuringAMatch(bool saveAll)
    {
        state().settings.prfSaveAll = saveAll;
        startOfflineMatch(*program, 5);
        ASSERT_TRUE(gs().isPlaying);
        const QStringList played = state().matchLines.gameLog;
        ASSERT_FALSE(played.isEmpty());
        FakeFibsServer server(loginScript());
        ASSERT_TRUE(server.listen());
        ASSERT_NE(logIn(server.port()), nullptr);
        ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
        ASSERT_TRUE(state().session.isOnline);
        EXPECT_FALSE(state().matchLines.gameLog.contains(played.front()));
        const QStringList oops = linesOf(folder("log/oops.log"));
        // Kept once: one file of the log folder holds the match's lines.
        int holders = 0;
        for (const QString& file : filesIn("log", "*"))
            holders += linesOf(file).contains(played.front());
        EXPECT_EQ(holders, saveAll ? 1 : 0);
        if (saveAll) {
            ASSERT_FALSE(oops.isEmpty());
            EXPECT_EQ(oops.filter(QRegularExpression("^----- rescued ")).size(), 1) << oops.join('\n').toStdString();
            EXPECT_EQ(oops.mid(1, played.size()), played) << oops.join('\n').toStdString();
            EXPECT_EQ(reporter.texts().count(oopsLogHoldsLines), 1) << reporter.texts().join('|').toStdString();
        } else {
            EXPECT_TRUE(oops.isEmpty()) << oops.join('\n').toStdString();
            EXPECT_FALSE(reporter.texts().contains(oopsLogHoldsLines));
        }
    }
};

TEST_F(ConnectingDuringAMatch, KeepsItsLinesInOopsLogOnceWhenEveryMatchIsSaved)
{
    connectDuringAMatch(true);
}

TEST_F(ConnectingDuringAMatch, WritesNothingWhenMatchesAreNotSaved)
{
    connectDuringAMatch(false);
}

// How a match ends or is left, and what the player does next.
enum class End { Win, Pass, Resignation, PositionOpened, LogOpened, NewGame, Connect };
enum class Next { Login, Replay, NewMatch, Exit };

struct EndCase {
    End end;
    Next next;
};

std::string nameOf(const ::testing::TestParamInfo<EndCase>& info)
{
    static const char* const ends[] = {"Win", "Pass", "Resignation", "PositionOpened", "LogOpened", "NewGame", "Connect"};
    static const char* const nexts[] = {"Login", "Replay", "NewMatch", "Exit"};
    return std::string(ends[int(info.param.end)]) + "Then" + nexts[int(info.param.next)];
}

struct MatchEnds : RecordedPlay, ::testing::WithParamInterface<EndCase> {
    // A dropped match of a player named "session", which no later step may take.
    const QStringList dropped{"** Player session has joined you for a 3 point match.", "You roll 3 and 1."};
    // The match under way when a record is opened.
    const QString fivePoints = QStringLiteral("** Player GnuBG has joined you for a 5 point match.");

    QString write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A saved log of bob's 3-point match: one game the player won by a gammon.
    QString bobsLog()
    {
        const QString board = QStringLiteral("board:You:bob:3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:1:"
                                             "0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0");
        const QStringList lines{"** Player bob has joined you for a 3 point match.", "Starting a new game with bob.",
                                board, "You roll 3 and 1.", "You move 8-5 6-5 ",
                                "You win the game and get 2 points. Congratulations!",
                                "score in 3 point match: You-2 bob-0"};
        return write(folder("saved/202603010101_bob.log"), (lines.join("\r\n") + "\r\n").toLatin1());
    }
    // A 3-point match at 0-0: the player's last two checkers on his one point, all of
    // GnuBG's far from home; any roll bears them off, a gammon. (A match file cannot
    // start a game at a position: gnubg reads the match from the next game on.)
    QString lastCheckersPosition()
    {
        JellyfishPosition p;
        p.matchLength = 3;
        p.board[25] = 2;     // point 1
        p.board[14] = -15;   // point 12: out of the player's home board, so no backgammon
        return write(folder("saved/last.pos"), writeJellyfishPosition(p));
    }
    // A 2-point match at 0-0 from a race without gammons that GnuBG leads by some 30
    // pips: the player on roll at 105, GnuBG at 75. After the player's move GnuBG
    // doubles at once.
    QString raceGnubgLeads()
    {
        JellyfishPosition p;
        p.matchLength = 2;
        for (auto [slot, count] : {std::pair{20, 5}, {19, 5}, {18, 5}, {5, -5}, {6, -5}, {7, -5}})
            p.board[std::size_t(slot)] = count;
        return write(folder("saved/race.pos"), writeJellyfishPosition(p));
    }
    // A match with the player's first turn played.
    void matchUnderWay(int length)
    {
        startOfflineMatch(*program, length);
        for (int step = 0; step < 200 && state().matchLines.gameLog.filter(QRegularExpression("^You move ")).isEmpty();
             ++step) {
            if (gs().ismyTurn)
                playTheLocalTurnByTheHint(*program);
            else
                QTest::qWait(5);
        }
        ASSERT_TRUE(gs().isPlaying);
    }
    bool asked(const QString& part)
    {
        for (const RecordingReporter::Entry& e : reporter.entries())
            if (e.kind == RecordingReporter::Entry::Kind::Question && e.text.contains(part))
                return true;
        return false;
    }
    // The lines left in oops.log: the match under way, whole, from its first line.
    void expectLeftInOopsLog()
    {
        const QStringList oops = linesOf(folder("log/oops.log"));
        ASSERT_GE(oops.size(), 3) << oops.join('\n').toStdString();
        EXPECT_TRUE(oops[0].startsWith("----- rescued "));
        EXPECT_EQ(oops[1], fivePoints);
        EXPECT_TRUE(asked("oops.log"));
    }

    void end(End how)
    {
        switch (how) {
        case End::Win:
            startOfflineMatch(*program, 1);
            playToTheEnd(false);
            expectSavedAndImportedAsPlayed();
            break;
        case End::Pass:
            // GnuBG's double passed: its point, and the match goes on to its end.
            chooser.answers << raceGnubgLeads();
            window().command(Control::LoadJFPos)->trigger();
            ASSERT_TRUE(gs().isBot && gs().ismyTurn && gs().die1 > 0) << reporter.texts().join('|').toStdString();
            playTheLocalTurnByTheHint(*program);
            ASSERT_TRUE(QTest::qWaitFor([&] { return gs().isDoubled; }, 20000));
            program->match().reject();
            ASSERT_TRUE(state().matchLines.gameLog.contains("score in 2 point match: You-0 GnuBG-1"))
                << state().matchLines.gameLog.join('\n').toStdString();
            ASSERT_FALSE(gs().isMatchOver);
            playToTheEnd(false);
            expectSavedAndImportedAsPlayed();
            break;
        case End::Resignation:
            // Resigned in the second turn: a match file holds no game without a move.
            matchUnderWay(1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return gs().ismyTurn || gs().isMatchOver; }, 20000));
            ASSERT_FALSE(gs().isMatchOver);
            type("resign b");
            ASSERT_TRUE(gs().isMatchOver) << reporter.texts().join('|').toStdString();
            expectSavedAndImportedAsPlayed();
            break;
        case End::PositionOpened: {
            matchUnderWay(5);
            chooser.answers << lastCheckersPosition();
            reporter.queueAnswer(true);
            window().command(Control::LoadJFPos)->trigger();
            expectLeftInOopsLog();
            const QStringList log = state().matchLines.gameLog;
            ASSERT_GE(log.size(), 3);
            EXPECT_EQ(log[0], "** Player GnuBG has joined you for a 3 point match.");
            EXPECT_EQ(log[1], "Starting a game from a saved position.");
            EXPECT_FALSE(log.contains(fivePoints));
            playToTheEnd(false);
            expectSavedAndImportedAsPlayed();
            break;
        }
        case End::LogOpened:
            matchUnderWay(5);
            chooser.answers << bobsLog();
            reporter.queueAnswer(true);
            window().button(Control::OpenButton)->click();
            expectLeftInOopsLog();
            EXPECT_TRUE(matchLogs().isEmpty());
            EXPECT_TRUE(state().matchLines.gameLog.isEmpty());
            EXPECT_TRUE(window().button(Control::StepButton)->isEnabled());
            break;
        case End::NewGame: {
            // The button asks first; Yes starts a 1-point match, played to its end, whose
            // log is its own.
            matchUnderWay(5);
            reporter.queueAnswer(true);
            startOfflineMatch(*program, 1, false, [this] { window().button(Control::NewGameButton)->click(); });
            EXPECT_TRUE(asked("Do you want to start a new match?"));
            EXPECT_EQ(gs().facts.lengthPoints(), 1);
            ASSERT_FALSE(state().matchLines.gameLog.isEmpty());
            EXPECT_EQ(state().matchLines.gameLog.front(), "** Player GnuBG has joined you for a 1 point match.");
            EXPECT_FALSE(state().matchLines.gameLog.contains(fivePoints));
            playToTheEnd(false);
            expectSavedAndImportedAsPlayed();
            break;
        }
        case End::Connect: {
            // The connection takes the match log for its own; the match's lines stay in
            // oops.log, kept once, and the player is told.
            matchUnderWay(5);
            FakeFibsServer server(loginScript());
            ASSERT_TRUE(server.listen());
            ASSERT_NE(logIn(server.port()), nullptr);
            ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
            ASSERT_TRUE(state().session.isOnline);
            const QStringList oops = linesOf(folder("log/oops.log"));
            ASSERT_GE(oops.size(), 3) << oops.join('\n').toStdString();
            EXPECT_EQ(oops[1], fivePoints);
            EXPECT_EQ(oops.filter(QRegularExpression("^----- rescued ")).size(), 1) << oops.join('\n').toStdString();
            EXPECT_EQ(reporter.texts().count(oopsLogHoldsLines), 1) << reporter.texts().join('|').toStdString();
            EXPECT_FALSE(state().matchLines.gameLog.contains(fivePoints));
            EXPECT_TRUE(matchLogs().isEmpty());
            break;
        }
        }
    }

    void next(Next what)
    {
        const QStringList logsBefore = matchLogs();
        switch (what) {
        case Next::Login: {
            FakeFibsServer server(loginScript());
            ASSERT_TRUE(server.listen());
            ASSERT_NE(logIn(server.port()), nullptr);
            ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
            QTest::qWait(100);
            EXPECT_TRUE(state().session.isOnline);
            break;
        }
        case Next::Replay: {
            chooser.answers << bobsLog();
            window().button(Control::OpenButton)->click();
            for (int step = 0; step < 20 && window().button(Control::StepButton)->isEnabled(); ++step)
                window().button(Control::StepButton)->click();
            // The game's result and the score as the log has them.
            EXPECT_EQ(window().label(WindowLabel::Score1)->text(), "2");
            EXPECT_EQ(window().label(WindowLabel::Score2)->text(), "0");
            EXPECT_TRUE(reporter.texts().contains("End of file"));
            break;
        }
        case Next::NewMatch: {
            startOfflineMatch(*program, 1);
            playToTheEnd(false);
            QStringList logs = matchLogs();
            for (const QString& old : logsBefore)
                logs.removeAll(old);
            ASSERT_EQ(logs.size(), 1);
            const QStringList log = linesOf(logs.front());
            ASSERT_FALSE(log.isEmpty());
            EXPECT_EQ(log.front(), "** Player GnuBG has joined you for a 1 point match.");
            EXPECT_EQ(log.filter(QRegularExpression("has joined you")).size(), 1) << log.join('\n').toStdString();
            break;
        }
        case Next::Exit:
            window().close();
            EXPECT_TRUE(filesIn("log", "*.tmp").filter("GnuBG").isEmpty());
            break;
        }
    }
};

TEST_P(MatchEnds, LeavesItsRecordsAsPromisedAndNothingLingersIntoWhatFollows)
{
    const QString sessionTmp = write(folder("log/session.tmp"), (dropped.join("\r\n") + "\r\n").toLatin1());
    end(GetParam().end);
    if (HasFatalFailure())
        return;
    next(GetParam().next);
    EXPECT_FALSE(reporter.texts().contains(kNoData)) << reporter.texts().join('|').toStdString();
    EXPECT_EQ(linesOf(sessionTmp), dropped);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEndAndWhatFollows, MatchEnds,
    ::testing::Values(EndCase{End::Win, Next::Login}, EndCase{End::Win, Next::Replay}, EndCase{End::Win, Next::NewMatch},
                      EndCase{End::Win, Next::Exit}, EndCase{End::Pass, Next::Login}, EndCase{End::Pass, Next::Replay},
                      EndCase{End::Pass, Next::NewMatch}, EndCase{End::Pass, Next::Exit},
                      EndCase{End::Resignation, Next::Login},
                      EndCase{End::Resignation, Next::Replay}, EndCase{End::Resignation, Next::NewMatch},
                      EndCase{End::Resignation, Next::Exit}, EndCase{End::PositionOpened, Next::Login},
                      EndCase{End::PositionOpened, Next::Replay}, EndCase{End::PositionOpened, Next::NewMatch},
                      EndCase{End::PositionOpened, Next::Exit}, EndCase{End::LogOpened, Next::Login},
                      EndCase{End::LogOpened, Next::Replay}, EndCase{End::LogOpened, Next::NewMatch},
                      EndCase{End::LogOpened, Next::Exit}, EndCase{End::NewGame, Next::Login},
                      EndCase{End::NewGame, Next::Replay}, EndCase{End::NewGame, Next::NewMatch},
                      EndCase{End::NewGame, Next::Exit}, EndCase{End::Connect, Next::Exit}),
    nameOf);

} // namespace
