#include "session/event_delay.h"

#include <QEventLoop>
#include <QTimer>

void ProcessingDelay::delayMs(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
