#include "session/filter_clock.h"

#include "platform/delay.h"

void EventLoopClock::pause(int milliseconds)
{
    delayMs(milliseconds);
}
