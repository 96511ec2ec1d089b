#pragma once
// The timer that blinks the status line: while it runs, each tick is one step of the
// blink (the game's statusBlink).
#include <QTimer>
#include <functional>

class BlinkTimer {
public:
    static constexpr int intervalMs = 1200;

    BlinkTimer() { timer_.setInterval(intervalMs); }
    BlinkTimer(const BlinkTimer&) = delete;
    BlinkTimer& operator=(const BlinkTimer&) = delete;

    // What every tick runs, set once by the owner of the step.
    void onTick(std::function<void()> step)
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(step));
    }
    // Starting a running blink starts its interval over.
    void set(bool on)
    {
        if (on)
            timer_.start();
        else
            timer_.stop();
    }
    bool isActive() const { return timer_.isActive(); }

private:
    QTimer timer_;
};
