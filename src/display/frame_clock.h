#pragma once
// The clock a checker glide paces its frames by. Monotonic, and waiting sleeps rather
// than spins, so a glide takes its time without holding a core.
#include <chrono>

class FrameClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~FrameClock() = default;
    virtual TimePoint now() = 0;
    virtual void sleepUntil(TimePoint t) = 0;
};

class SteadyFrameClock : public FrameClock {
public:
    TimePoint now() override;
    void sleepUntil(TimePoint t) override;
};
