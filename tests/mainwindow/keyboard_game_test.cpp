// A whole offline match from the keyboard alone, through the real window and the real
// GNU Backgammon: F3 and Enter start it, Tab reaches the board, R rolls, Space on the
// Hint button asks for the hint, whose move the status line says, the arrow keys pick each checker,
// Enter or Space moves it by the higher or the lower die, and D commits the move. Each
// key and each of GnuBG's turns is said: in the window's notice, and once more with
// Orca itself listening (run by tests/support/run_screen_reader_tests.sh).
#include "recorded_program.h"
#include "display/board_widget.h"
#include "platform/screen_reader_notice.h"
#include "support/screen_reader/orca_log.h"
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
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
        QObject::connect(&window().notice(), &ScreenReaderNotice::noticeShown, &window(),
                         [this](const QString& text) { notices << text; });
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    // A key typed on `at`.
    virtual void key(QWidget* at, Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(at, k, modifiers); }
    // The player heard `words` since the last words heard: a notice of the window's
    // said them (Orca's log in the test that runs beside it).
    virtual void expectSaid(const QString& words)
    {
        const bool said = QTest::qWaitFor([&] {
            for (qsizetype i = heard; i < notices.size(); ++i) {
                if (notices[i].contains(words)) {
                    heard = i + 1;
                    return true;
                }
            }
            return false;
        }, 5000);
        EXPECT_TRUE(said) << words.toStdString() << " not in " << notices.mid(heard).join(" | ").toStdString();
    }
    // The board has the focus and the player knows it.
    virtual void boardFocused() {}
    // Said at any time of the match.
    virtual bool everSaid(const QString& words) { return notices.join(u'|').contains(words); }
    void playWholeMatch();
    bool triesUndo = true;   // Ctrl+Z is a shortcut, which a key sent by the program misses
    QStringList notices;
    qsizetype heard = 0;
    BoardWidget* board() { return program->board().widget(); }
    QString status() { return window().label(WindowLabel::Status)->text(); }
    // The arrow key, until the board's name tells the place picked.
    void pick(int place)
    {
        int keys = 0;
        for (; keys < 30 && !board()->accessibleName().contains(placeName(place)); ++keys)
            key(board(), Qt::Key_Right);
        ASSERT_TRUE(board()->accessibleName().contains(placeName(place))) << board()->accessibleName().toStdString();
        // The last arrow's answer: the place and its checkers.
        if (keys > 0)
            expectSaid(placeName(place).chopped(QStringLiteral(" picked").size()) + ", ");
    }
    static QString placeName(int place)
    {
        return (place == place::BlackBar ? QStringLiteral("the bar") : QStringLiteral("point %1").arg(place))
            + " picked";
    }
};

// The same match with Orca listening: what it says is read from its debug log.
struct ScreenReaderOrca : KeyboardGame {
    void SetUp() override
    {
        if (OrcaLog::path().isEmpty())
            GTEST_SKIP() << "needs Orca: run by tests/support/run_screen_reader_tests.sh";
        KeyboardGame::SetUp();
        triesUndo = false;
    }
    void expectSaid(const QString& words) override
    {
        EXPECT_TRUE(orca.waitFor(words)) << words.toStdString() << " not said; Orca said: "
                                         << orca.spoken().mid(std::max<qsizetype>(0, orca.spoken().size() - 20)).join(" | ").toStdString();
    }
    bool everSaid(const QString& words) override { return orca.spoken().join(u'|').contains(words); }
    // Orca has caught up with the window and the focus before the first key is answered.
    void boardFocused() override
    {
        ASSERT_TRUE(orca.waitFor("Backgammon board")) << orca.spoken().join(" | ").toStdString();
    }
    // Typed keys are held by the accessibility bridge until Orca has seen them, which a
    // loaded machine makes slow; keys sent by the program itself are not held.
    void key(QWidget* at, Qt::Key k, Qt::KeyboardModifiers modifiers = {}) override
    {
        const bool typed = k == Qt::Key_Space || (k >= Qt::Key_0 && k <= Qt::Key_9);
        const QString text = typed ? QString(QChar(k)) : QString();
        QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
        QApplication::sendEvent(at, &press);
        QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
        QApplication::sendEvent(at, &release);
    }
    OrcaLog orca;
};

TEST_F(KeyboardGame, AWholeMatchIsPlayedByKeysAlone)
{
    playWholeMatch();
}

TEST_F(ScreenReaderOrca, SaysAWholeKeyboardMatchKeyByKeyAndTurnByTurn)
{
    playWholeMatch();
}

void KeyboardGame::playWholeMatch()
{
    // The invitation window: the length typed, and Enter invites.
    std::function<void()> answer = [&] {
        auto* invite = window().findChild<QDialog*>("frmInvite");
        if (!invite || !invite->isVisible() || !invite->isActiveWindow()) {
            QTimer::singleShot(20, answer);
            return;
        }
        QLineEdit* length = invite->findChild<QComboBox*>("Combo1")->lineEdit();
        key(length, Qt::Key_A, Qt::ControlModifier);
        key(length, Qt::Key_1);
        key(invite, Qt::Key_Return);
    };
    QTimer::singleShot(0, answer);
    if (OrcaLog::path().isEmpty())
        QTest::keyClick(&window(), Qt::Key_F3);
    else
        window().command(Control::New)->trigger();   // the menu's key, with no window manager to route it
    const GameState& gs = program->match().state();
    ASSERT_TRUE(gs.isBot) << reporter.texts().join("|").toStdString();
    ASSERT_EQ(gs.facts.lengthPoints(), 1);

    // Back in the main window once the invitation is gone, Tab goes to the board.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    for (int i = 0; i < 60 && QApplication::focusWidget() != board(); ++i) {
        QWidget* at = QApplication::focusWidget();
        key(at ? at : static_cast<QWidget*>(&window()), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), board());
    boardFocused();
    if (HasFatalFailure())
        return;

    int committed = 0;
    bool undone = !triesUndo;
    for (int turn = 0; turn < 400 && !gs.isMatchOver; ++turn) {
        if (!gs.ismyTurn) {
            QTest::qWait(5);
            continue;
        }
        if (gs.die1 == 0) {
            key(board(), Qt::Key_R);
            if (gs.die1 != 0)
                expectSaid(QStringLiteral("You roll "));
            continue;
        }
        // The Hint button, from the keyboard.
        key(window().button(Control::HintButton), Qt::Key_Space);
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
            key(board(), lower ? Qt::Key_Space : Qt::Key_Return);
            entered << step;
            expectSaid(QString(step).replace('-', ends[1] == "off" ? " " : " to "));
            // Each move is told: the board's description names the moves entered.
            EXPECT_TRUE(board()->accessibleDescription().contains("entered " + entered.join(' ')))
                << board()->accessibleDescription().toStdString();
        }
        EXPECT_EQ(gs.movesMade, steps.size());
        if (!undone) {
            undone = true;
            // Ctrl+Z takes the entered moves back, and they are entered again.
            key(board(), Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(gs.blackCheckers, gs.blackTurnStart);
            QCoreApplication::processEvents();
            EXPECT_FALSE(board()->accessibleDescription().contains("entered"));
            continue;
        }
        key(board(), Qt::Key_D);
        EXPECT_EQ(gs.movesMade, 0) << "not committed: " << steps.join(' ').toStdString();
        expectSaid("Move committed");
        ++committed;
    }
    ASSERT_TRUE(gs.isMatchOver) << reporter.texts().join("|").toStdString();
    EXPECT_EQ(reporter.texts(), QStringList{"Ok, you win"});
    EXPECT_GT(committed, 5);
    // GnuBG's turns and the end, as they happened.
    EXPECT_TRUE(everSaid("You win")) << "the end of the game was never said";
    EXPECT_TRUE(everSaid("GnuBG rolls")) << "GnuBG's roll was never said";
    EXPECT_TRUE(everSaid("GnuBG moves")) << "GnuBG's move was never said";
}

} // namespace
