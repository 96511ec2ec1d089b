// Waiting for the real GNU Backgammon: the window goes on painting, a late answer is
// told as thinking, a stopped engine is replaced, and the end of the program gives a
// request up; and for a stand-in that works without ever answering: closing the window
// ends the wait, while a click waits for its end.
#include "engine/gnubg_library.h"
#include "engine/gnubg_text.h"
#include "support/engine_positions.h"
#include "platform/input_hold.h"
#include "support/repainting_window.h"
#include "support/stand_in_gnubg.h"
#include "support/window_system_events.h"
#include <QCloseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>
#include <signal.h>
#include "support/engine_options.h"

using namespace enginetest;

namespace {

EngineCube fivePoints()
{
    EngineCube cube;
    cube.matchLength = 5;
    return cube;
}

// A middle game whose evaluation 3 plies deep, without pruning, takes the engine about
// a second of work; 4 plies deep, many seconds.
QString deepEvaluation(int plies)
{
    const EngineBoard middle = position({{6, 3}, {7, 2}, {8, 3}, {13, 3}, {18, 2}, {21, 2}},
                                        {{3, 2}, {6, 3}, {8, 2}, {11, 2}, {13, 3}, {20, 2}, {24, 1}});
    return QStringLiteral("evaluation fibsboard %1 plies %2 cubeful")
        .arg(gnubgBoardLine(middle, OnRoll, fivePoints(), 0, 0, false))
        .arg(plies);
}

QString quickEvaluation()
{
    return QStringLiteral("evaluation fibsboard %1 plies 0 cubeless")
        .arg(gnubgBoardLine(position(start, start), OnRoll, fivePoints(), 0, 0, false));
}

int numbers(const QString& answer) { return int(answer.split(u' ', Qt::SkipEmptyParts).size()); }

bool ended(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
}

// The engine with its notices kept.
class EngineWaits : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(defaultEngineProgram))
            GTEST_SKIP() << "gnubg is not installed";
        options.notice = [this](const EngineNotice& n) { notices << n; };
        options.abandoned = [this] { return ending; };
    }
    QStringList told() const
    {
        QStringList texts;
        for (const EngineNotice& n : notices)
            texts << (n.kind == EngineNotice::Kind::Over ? QStringLiteral("over") : n.text);
        return texts;
    }
    GnubgProcess::Options options;
    QList<EngineNotice> notices;
    bool ending = false;
};

} // namespace

TEST_F(EngineWaits, TheWindowPaintsWhileTheEngineSearchesAndALateAnswerIsToldAsThinking)
{
    options.thinkingMs = 200;
    GnubgProcess engine(options, 0);
    ASSERT_EQ(numbers(engine.request(quickEvaluation())), 6);
    EXPECT_TRUE(notices.isEmpty());   // a quick answer tells nothing

    RepaintingWindow window;
    ASSERT_TRUE(window.start(40));
    QElapsedTimer clock;
    clock.start();
    const QString answer = engine.request(deepEvaluation(3));
    const qint64 took = clock.elapsed();

    EXPECT_EQ(numbers(answer), 6) << answer.toStdString();
    ASSERT_GT(took, 300) << "the search was too quick to show anything";
    EXPECT_GE(window.asked, int(took / 40 / 2)) << took << " ms";
    EXPECT_GE(window.paints, window.asked / 2) << took << " ms";
    EXPECT_EQ(told(), (QStringList{engineThinkingText, "over"}));
}

TEST_F(EngineWaits, AStoppedEngineIsToldRestartedAndAskedAgainWellUnderAMinute)
{
    GnubgProcess engine(options, 0);
    const QString plain = engine.request(quickEvaluation());
    const qint64 stopped = engine.processId();
    ::kill(static_cast<pid_t>(stopped), SIGSTOP);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(engine.request(quickEvaluation()), plain);
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_NE(engine.processId(), stopped);
    EXPECT_TRUE(ended(stopped));
    EXPECT_EQ(told(), (QStringList{engineThinkingText, "GNU Backgammon stopped answering; restarting it", "over"}));
}

TEST_F(EngineWaits, AnEngineThatWorksOnADeepSearchIsGivenItsTime)
{
    // Far shorter than the search: only an engine that uses no processor time stalls.
    options.stallMs = 300;
    GnubgProcess engine(options, 0);
    engine.request(quickEvaluation());
    const qint64 pid = engine.processId();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(numbers(engine.request(deepEvaluation(3))), 6);
    ASSERT_GT(clock.elapsed(), 600) << "the search was too quick to tell";
    EXPECT_EQ(engine.processId(), pid);
    for (const EngineNotice& n : notices)
        EXPECT_NE(n.kind, EngineNotice::Kind::Restarting) << n.text.toStdString();
}

TEST_F(EngineWaits, TheEndOfTheProgramGivesARequestUpAtOnceAndStartsNoEngine)
{
    GnubgProcess engine(options, 0);
    engine.request(quickEvaluation());
    const qint64 pid = engine.processId();
    QTimer::singleShot(300, [this] { ending = true; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(engine.request(deepEvaluation(4)), EngineAbandoned);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(engine.processId(), 0);
    EXPECT_TRUE(ended(pid));
    clock.restart();
    EXPECT_THROW(engine.request(quickEvaluation()), EngineAbandoned);
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_EQ(engine.processId(), 0);
}

namespace {

// A window whose close ends the program, as the main window's does.
class ClosingWindow : public QWidget {
public:
    bool closed = false;
    int clicks = 0;
    QPushButton button{QStringLiteral("Hint"), this};
    ClosingWindow()
    {
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
        resize(200, 100);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        closed = true;
        event->accept();
    }
};

} // namespace

TEST(EngineWaitsForAStandIn, TheWindowManagersCloseEndsTheWaitAndAClickWaitsForIt)
{
    QTemporaryDir dir;
    ClosingWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    InputHold input;
    GnubgProcess::Options options = engineOptions(standInGnubg(dir, QStringLiteral("spin")), 10000, 120000);
    options.holdInput = [&](bool hold) { hold ? input.hold() : input.release(); };
    options.abandoned = [&] { return window.closed; };
    QTimer::singleShot(500, [&] {
        QTest::mouseClick(&window.button, Qt::LeftButton);
        windowManagerCloses(window.windowHandle());
    });
    GnubgProcess engine(options, 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(engine.request(QStringLiteral("version")), EngineAbandoned);
    // Within moments of the close, though the engine works on and the request could
    // wait two minutes.
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(engine.processId(), 0);
    EXPECT_EQ(window.clicks, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.clicks, 1);   // the click came after the wait
}

TEST(EngineWaitsForAStandIn, ASecondRequestFromInsideTheWaitIsRefusedInWordsForThePlayer)
{
    QTemporaryDir dir;
    QList<EngineNotice> notices;
    QString refusal;
    GnubgProcess::Options options = engineOptions(standInGnubg(dir, QStringLiteral("late 3000")), 10000, 60000);
    GnubgProcess* asked = nullptr;
    options.notice = [&](const EngineNotice& n) {
        notices << n;
        if (n.kind != EngineNotice::Kind::Thinking)
            return;
        // As a screen reader's action would, from inside the wait.
        QTimer::singleShot(0, [&] {
            try {
                asked->request(QStringLiteral("version"));
            } catch (const EngineBusy& e) {
                refusal = e.text;
            }
        });
    };
    GnubgProcess engine(options, 0);
    asked = &engine;
    EXPECT_EQ(engine.request(QStringLiteral("version")), "0.5 0.1 0.01 0.1 0.01 0.0");
    EXPECT_EQ(refusal, engineBusyText);
    QStringList told;
    for (const EngineNotice& n : notices)
        told << (n.kind == EngineNotice::Kind::Over ? QStringLiteral("over") : n.text);
    EXPECT_EQ(told, (QStringList{engineThinkingText, engineBusyText, "over"}));
}
