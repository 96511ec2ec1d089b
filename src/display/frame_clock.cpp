#include "display/frame_clock.h"

#include <thread>

FrameClock::TimePoint SteadyFrameClock::now()
{
    return std::chrono::steady_clock::now();
}

void SteadyFrameClock::sleepUntil(TimePoint t)
{
    std::this_thread::sleep_until(t);
}
