// Telling a child that works from one that has stopped, by its processor time.
#include "engine/child_progress.h"
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

using namespace std::chrono_literals;

// A child of the test: one that sleeps, or one that spins.
struct Child {
    explicit Child(const char* script)
    {
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(script)});
        EXPECT_TRUE(process.waitForStarted(5000));
    }
    ~Child()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    qint64 pid() const { return process.processId(); }
    QProcess process;
};

// Waits until the child shows the state (a signal takes effect a moment later).
bool reaches(qint64 pid, char state)
{
    for (int i = 0; i < 100; ++i) {
        if (childProgress(pid).state == state)
            return true;
        QThread::msleep(10);
    }
    return false;
}

TEST(ChildProgress, StateAndProcessorTimeOfAChild)
{
    Child sleeper("exec sleep 30");
    EXPECT_TRUE(reaches(sleeper.pid(), 'S'));
    EXPECT_GE(childProgress(sleeper.pid()).cpuTicks, 0);
    ::kill(static_cast<pid_t>(sleeper.pid()), SIGSTOP);
    EXPECT_TRUE(reaches(sleeper.pid(), 'T'));

    Child spinner("while :; do :; done");
    const qint64 before = childProgress(spinner.pid()).cpuTicks;
    QThread::msleep(300);
    EXPECT_GT(childProgress(spinner.pid()).cpuTicks, before);

    const ChildProgress none = childProgress(0);
    EXPECT_EQ(none.state, 0);
    EXPECT_EQ(none.cpuTicks, -1);
}

TEST(StallWatch, AChildThatUsesNoProcessorHasStalledOnceTheTimeHasPassed)
{
    struct Case { const char* name; const char* script; bool stop; bool stalls; };
    const Case cases[] = {
        {"stopped", "exec sleep 30", true, true},
        {"asleep", "exec sleep 30", false, true},
        {"working", "while :; do :; done", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Child child(c.script);
        if (c.stop) {
            ::kill(static_cast<pid_t>(child.pid()), SIGSTOP);
            ASSERT_TRUE(reaches(child.pid(), 'T'));
        }
        const auto begun = StallWatch::Clock::now();
        StallWatch watch(child.pid(), 400ms, begun);
        EXPECT_FALSE(watch.stalled(begun + 100ms));
        bool stalled = false;
        while (!stalled && StallWatch::Clock::now() < begun + 1200ms) {
            QThread::msleep(50);
            stalled = watch.stalled();
        }
        EXPECT_EQ(stalled, c.stalls);
    }
}

TEST(StallWatch, AChildWhoseProgressCannotBeReadNeverStalls)
{
    const auto begun = StallWatch::Clock::now();
    StallWatch watch(0, 10ms, begun);
    EXPECT_FALSE(watch.stalled(begun + 1h));
}

} // namespace
