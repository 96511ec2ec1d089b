#include "platform/delay.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <ctime>

namespace {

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

TEST(DelayMs, ZeroOrLessReturnsWithoutHandlingEvents)
{
    for (int ms : {0, -5}) {
        SCOPED_TRACE(ms);
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        delayMs(ms);
        EXPECT_FALSE(ran);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran);
    }
}

TEST(DelayMs, SleepsInsteadOfHoldingTheProcessor)
{
    const std::clock_t before = std::clock();
    delayMs(300);
    const double cpuMs = 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC;
    EXPECT_LT(cpuMs, 150.0);
}

TEST(SleepMs, WaitsWithoutHandlingEvents)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QElapsedTimer clock;
    clock.start();
    sleepMs(30);
    EXPECT_GE(clock.elapsed(), 30);
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

} // namespace
