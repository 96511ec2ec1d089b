#include "platform/delay.h"
#include <QCoreApplication>
#include "support/repainting_window.h"
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <ctime>

namespace {

// Both waits, for what they have in common.
struct Wait {
    const char* name;
    void (*wait)(int ms, const WaitStop* stop);
};
const Wait waits[] = {{"delayMs", delayMs}, {"pauseMs", pauseMs}};

TEST(DelayMs, WaitsAtLeastTheTimeAndRunsEventsMeanwhile)
{
    int ticks = 0;
    QTimer::singleShot(0, [&] { ++ticks; });
    QTimer::singleShot(20, [&] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    delayMs(120);
    EXPECT_GE(clock.elapsed(), 120);
    EXPECT_EQ(ticks, 2);
}

TEST(DelayMs, GoesOnWaitingAndSleepingWhenTheApplicationQuitsMeanwhile)
{
    QTimer::singleShot(10, [] { QCoreApplication::exit(0); });
    QElapsedTimer clock;
    clock.start();
    const std::clock_t before = std::clock();
    delayMs(200);
    const double cpuMs = 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC;
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_LT(cpuMs, 100.0);
    // Event loops refuse to run until the application's loop has started once more.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

TEST(Waits, ZeroOrLessReturnsWithoutHandlingEvents)
{
    for (const Wait& w : waits) {
        for (int ms : {0, -5}) {
            SCOPED_TRACE(std::string(w.name) + " " + std::to_string(ms));
            bool ran = false;
            QTimer::singleShot(0, [&] { ran = true; });
            w.wait(ms, nullptr);
            EXPECT_FALSE(ran);
            QCoreApplication::processEvents();
            EXPECT_TRUE(ran);
        }
    }
}

TEST(Waits, SleepInsteadOfHoldingTheProcessor)
{
    for (const Wait& w : waits) {
        SCOPED_TRACE(w.name);
        const std::clock_t before = std::clock();
        w.wait(300, nullptr);
        const double cpuMs = 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC;
        EXPECT_LT(cpuMs, 150.0);
    }
}

TEST(Waits, AStopFromInsideEndsTheWaitAtOnceAndEveryLaterOne)
{
    for (const Wait& w : waits) {
        SCOPED_TRACE(w.name);
        WaitStop stop;
        QTimer::singleShot(30, &stop, &WaitStop::stop);
        QElapsedTimer clock;
        clock.start();
        w.wait(5000, &stop);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_TRUE(stop.stopped());
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        clock.restart();
        w.wait(5000, &stop);
        EXPECT_LT(clock.elapsed(), 100);
        EXPECT_FALSE(ran);   // a stopped wait handles nothing
        QCoreApplication::processEvents();
    }
}

TEST(PauseMs, TheWindowGoesOnPaintingAndTimersRunWhileThePauseLasts)
{
    RepaintingWindow window;
    ASSERT_TRUE(window.start(40));
    QElapsedTimer clock;
    clock.start();
    pauseMs(400);
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_GE(window.asked, 5);
    EXPECT_GE(window.paints, 5);
}

} // namespace
