// Offline play against the real GNU Backgammon around an online attempt, in the real
// window: a login window closed without a login leaves the offline match as it was, and
// after a login and Disconnect a new offline match starts and plays. The typing box plays
// the player's commands offline, and says when a line goes nowhere.
#include "recorded_program.h"
#include "lobby/talk.h"
#include "lobby/typed_talk.h"
#include "session/account_dialog.h"
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using OfflineAfterOnline = EngineProgram;

const QString kNewGame = QStringLiteral("Starting a new game with GnuBG.");

bool loggedMove(const QStringList& log)
{
    return !log.filter(QRegularExpression(QStringLiteral("^You move "))).isEmpty();
}

TEST_F(OfflineAfterOnline, AClosedLoginOrAccountWindowLeavesTheOfflineMatchAsItWas)
{
    for (const bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime ? "account window" : "login window");
        startOfflineMatch(*program, 3);
        const GameState& gs = program->match().state();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gs.ismyTurn; }, 20000)) << reporter.texts().join('|').toStdString();
        const QStringList logged = state().matchLines.gameLog;
        const CheckerArray black = gs.blackCheckers;

        // F9, and Esc on the window it opens.
        state().settings.prfFirstTimer = firstTime;
        window().command(Control::Connect)->trigger();
        ServerSession& session = program->sessionWiring().session();
        QDialog* opened = firstTime ? static_cast<QDialog*>(session.accountDialog())
                                    : static_cast<QDialog*>(session.loginDialog());
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(opened->isVisible());
        QTest::keyClick(opened, Qt::Key_Escape);
        EXPECT_FALSE(session.accountDialog() && session.accountDialog()->isVisible());
        EXPECT_EQ(session.loginDialog(), nullptr);

        EXPECT_TRUE(gs.isBot);
        EXPECT_TRUE(gs.isPlaying);
        EXPECT_EQ(gs.blackCheckers, black);
        EXPECT_EQ(state().matchLines.gameLog, logged);

        // The match goes on: a press rolls, Hint finds the best move, the turn is played.
        if (gs.die1 == 0) {
            playTheLocalTurnByTheHint(*program);
            ASSERT_GT(gs.die1, 0);
        }
        window().button(Control::HintButton)->click();
        EXPECT_FALSE(gs.bestMovePlayer.isEmpty());
        playTheLocalTurnByTheHint(*program);
        EXPECT_FALSE(gs.ismyTurn && gs.die1 > 0);   // committed
        EXPECT_TRUE(loggedMove(state().matchLines.gameLog)) << state().matchLines.gameLog.join('|').toStdString();
    }
    // And a new one starts from the offline menu.
    startOfflineMatch(*program, 1);
    EXPECT_EQ(program->match().state().facts.lengthPoints(), 1);
    EXPECT_TRUE(state().matchLines.gameLog.contains(kNewGame));
}

TEST_F(OfflineAfterOnline, TheConnectionEndsTheOfflineMatchAndAfterDisconnectANewOneStartsAndPlays)
{
    const GameState& gs = program->match().state();
    startOfflineMatch(*program, 3);
    ASSERT_TRUE(gs.isPlaying);

    FakeFibsServer server(loginScript());
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().session.isOnline; }, 10000));
    EXPECT_FALSE(gs.isBot);   // online nothing of the offline match goes on
    EXPECT_FALSE(gs.isPlaying);

    window().command(Control::Disconnect)->trigger();
    ASSERT_FALSE(state().session.isOnline);
    startOfflineMatch(*program, 1);
    EXPECT_TRUE(gs.isBot) << reporter.texts().join('|').toStdString();
    EXPECT_TRUE(state().matchLines.gameLog.contains(kNewGame));
    for (int turn = 0; turn < 20 && !loggedMove(state().matchLines.gameLog) && !gs.isMatchOver; ++turn) {
        if (gs.ismyTurn)
            playTheLocalTurnByTheHint(*program);
        else
            QTest::qWait(5);
    }
    EXPECT_TRUE(loggedMove(state().matchLines.gameLog)) << state().matchLines.gameLog.join('|').toStdString();
}

TEST_F(OfflineAfterOnline, TheTypingBoxPlaysThePlayersCommandsAndSaysWhatGoesNowhere)
{
    const GameState& gs = program->match().state();
    TypedTalk& typed = program->talk().typed();
    QPlainTextEdit* pane = window().serverPane().textBox();
    const auto type = [&](const QString& line) {
        typed.txtType()->setPlainText(line);
        QTest::keyClick(typed.txtType(), Qt::Key_Return);
    };

    typed.opShouts()->click();
    type("anyone here?");
    EXPECT_TRUE(pane->toPlainText().contains("Not connected to a server: the shout was not sent."));
    typed.opTerminal()->click();
    type("move 13-9 13-11");
    EXPECT_TRUE(pane->toPlainText().contains(
        "No game against GnuBG runs (Game menu, Play offline): \"move 13-9 13-11\" went nowhere."));

    startOfflineMatch(*program, 3);
    type("who");
    EXPECT_TRUE(pane->toPlainText().contains("Not connected to a server: \"who\" went nowhere."));
    // Whole turns typed: the roll, then the hint's move as the server's move command.
    int typedMoves = 0;
    for (int turn = 0; turn < 40 && typedMoves < 3 && !gs.isMatchOver; ++turn) {
        if (!gs.ismyTurn || gs.isDoubled) {
            QTest::qWait(5);
            continue;
        }
        if (gs.die1 == 0) {
            type("roll");
            ASSERT_GT(gs.die1, 0);
            continue;
        }
        window().button(Control::HintButton)->click();
        const QString best = gs.bestMovePlayer.simplified();
        type("move " + best);
        if (!best.isEmpty()) {
            ++typedMoves;
            EXPECT_TRUE(state().matchLines.gameLog.contains("You move " + best + " ") || gs.gameOver)
                << best.toStdString() << " | " << state().matchLines.gameLog.join('|').toStdString();
        }
    }
    EXPECT_EQ(typedMoves, 3) << pane->toPlainText().toStdString();
}

} // namespace
