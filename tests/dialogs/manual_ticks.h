#pragma once
#include "dialogs/tick_source.h"

// A dialog timer that ticks only when the test says so.
class ManualTicks : public TickSource {
public:
    void start() override { active_ = true; }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    // One tick, as the timer would give it while running.
    void fire()
    {
        if (active_)
            tick();
    }

private:
    bool active_ = false;
};
