#include "session/filter_clock.h"

#include <QEventLoop>
#include <QTimer>

void EventLoopClock::pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
