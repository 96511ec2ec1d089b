#include "platform/delay.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#ifdef BRENVOKE_SHORT_WAITS
// The fuzz build: a wait only passes time, so it handles what is pending and returns at
// once, and the reentry a wait allows is still exercised.
void delayMs(int ms)
{
    if (ms > 0)
        QCoreApplication::processEvents();
}

void sleepMs(int) {}
#else
void delayMs(int ms)
{
    if (ms <= 0)
        return;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The loop may end early (the timer rounds down, or a handler inside the wait quit
    // the application): the wait goes on until the full time has passed. Once the
    // application is quitting, event loops refuse to start, so the rest of the wait
    // sleeps in the event dispatcher itself.
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        timer.start(static_cast<int>(left));
        if (loop.exec() != 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}
#endif
