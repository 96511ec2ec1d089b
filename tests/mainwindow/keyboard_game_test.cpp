// A whole offline match from the keyboard alone, through the real window and the real
// GNU Backgammon: F3 and Enter start it, Tab reaches the board, R rolls, Space on the
// Hint button asks for the hint, whose move the status line says, the arrow keys pick each checker,
// Enter or Space moves it by the higher or the lower die, and D commits the move.
#include "recorded_program.h"
#include "display/board_widget.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

struct KeyboardGame : EngineProgram {
    void SetUp() override
    {
        EngineProgram::SetUp();
        if (!program)
            return;
        state().settings.prfDelay = 0;
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    BoardWidget* board() { return program->board().widget(); }
    QString status() { return window().label(WindowLabel::Status)->text(); }
    // The arrow key, until the board's name tells the place picked.
    void pick(int place)
    {
        for (int i = 0; i < 30 && !board()->accessibleName().contains(placeName(place)); ++i)
            QTest::keyClick(board(), Qt::Key_Right);
        ASSERT_TRUE(board()->accessibleName().contains(placeName(place))) << board()->accessibleName().toStdString();
    }
    static QString placeName(int place)
    {
        return (place == place::BlackBar ? QStringLiteral("the bar") : QStringLiteral("point %1").arg(place))
            + " picked";
    }
};

TEST_F(KeyboardGame, AWholeMatchIsPlayedByKeysAlone)
{
    // The invitation window: the length typed, and Enter invites.
    std::function<void()> answer = [&] {
        auto* invite = window().findChild<QDialog*>("frmInvite");
        if (!invite || !invite->isVisible() || !invite->isActiveWindow()) {
            QTimer::singleShot(20, answer);
            return;
        }
        QLineEdit* length = invite->findChild<QComboBox*>("Combo1")->lineEdit();
        QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(length, "1");
        QTest::keyClick(invite, Qt::Key_Return);
    };
    QTimer::singleShot(0, answer);
    QTest::keyClick(&window(), Qt::Key_F3);
    const GameState& gs = program->match().state();
    ASSERT_TRUE(gs.isBot) << reporter.texts().join("|").toStdString();
    ASSERT_EQ(gs.facts.lengthPoints(), 1);

    // Back in the main window once the invitation is gone, Tab goes to the board.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    for (int i = 0; i < 60 && QApplication::focusWidget() != board(); ++i) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : static_cast<QWidget*>(&window()), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), board());

    int committed = 0;
    bool undone = false;
    for (int turn = 0; turn < 400 && !gs.isMatchOver; ++turn) {
        if (!gs.ismyTurn) {
            QTest::qWait(5);
            continue;
        }
        if (gs.die1 == 0) {
            QTest::keyClick(board(), Qt::Key_R);
            continue;
        }
        // The Hint button, from the keyboard.
        QTest::keyClick(window().button(Control::HintButton), Qt::Key_Space);
        ASSERT_TRUE(status().startsWith("Hint: ")) << status().toStdString();
        const QStringList steps = status().mid(6).split(' ', Qt::SkipEmptyParts);
        QStringList entered;
        for (const QString& step : steps) {
            const QStringList ends = step.split('-');
            ASSERT_EQ(ends.size(), 2) << step.toStdString();
            const int from = ends[0] == "bar" ? place::BlackBar : ends[0].toInt();
            const int distance = (ends[0] == "bar" ? 25 : from) - (ends[1] == "off" ? 0 : ends[1].toInt());
            pick(from);
            if (HasFatalFailure())
                return;
            // Space for a move by the second (the lower) die; once a die is played,
            // either key plays the other.
            const bool lower = distance == gs.die2 && gs.die1 != gs.die2;
            QTest::keyClick(board(), lower ? Qt::Key_Space : Qt::Key_Return);
            entered << step;
            // Each move is told: the board's description names the moves entered.
            EXPECT_TRUE(board()->accessibleDescription().contains("entered " + entered.join(' ')))
                << board()->accessibleDescription().toStdString();
        }
        EXPECT_EQ(gs.movesMade, steps.size());
        if (!undone) {
            undone = true;
            // Ctrl+Z takes the entered moves back, and they are entered again.
            QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(gs.blackCheckers, gs.blackTurnStart);
            QCoreApplication::processEvents();
            EXPECT_FALSE(board()->accessibleDescription().contains("entered"));
            continue;
        }
        QTest::keyClick(board(), Qt::Key_D);
        EXPECT_EQ(gs.movesMade, 0) << "not committed: " << steps.join(' ').toStdString();
        ++committed;
    }
    ASSERT_TRUE(gs.isMatchOver) << reporter.texts().join("|").toStdString();
    EXPECT_EQ(reporter.texts(), QStringList{"Ok, you win"});
    EXPECT_GT(committed, 5);
}

} // namespace
