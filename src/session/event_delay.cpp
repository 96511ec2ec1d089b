#include "session/event_delay.h"

#include "platform/delay.h"

void ProcessingDelay::delayMs(int milliseconds)
{
    ::delayMs(milliseconds);
}
