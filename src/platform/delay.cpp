#include "platform/delay.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

void WaitStop::stop()
{
    if (stopped_)
        return;
    stopped_ = true;
    emit stopping();
}

#ifdef BRENVOKE_SHORT_WAITS
// The fuzz build: a wait only passes time, so it handles what is pending and returns at
// once, and the reentry a wait allows is still exercised.
void delayMs(int ms, const WaitStop*)
{
    if (ms > 0)
        QCoreApplication::processEvents();
}

void pauseMs(int, const WaitStop*) {}
#else
namespace {

bool stopped(const WaitStop* stop) { return stop && stop->stopped(); }

void wait(int ms, QEventLoop::ProcessEventsFlags flags, const WaitStop* stop)
{
    if (ms <= 0 || stopped(stop))
        return;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (stop)
        QObject::connect(stop, &WaitStop::stopping, &loop, &QEventLoop::quit);
    // The loop may end early (the timer rounds down, or a handler inside the wait quit
    // the application): the wait goes on until the full time has passed. Once the
    // application is quitting, event loops refuse to start, so the rest of the wait
    // sleeps in the event dispatcher itself.
    for (qint64 left = ms; left > 0 && !stopped(stop); left = ms - clock.elapsed()) {
        timer.start(static_cast<int>(left));
        if (loop.exec(flags) != 0)
            QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

void delayMs(int ms, const WaitStop* stop)
{
    wait(ms, QEventLoop::AllEvents, stop);
}

void pauseMs(int ms, const WaitStop* stop)
{
    wait(ms, QEventLoop::ExcludeUserInputEvents, stop);
}
#endif
