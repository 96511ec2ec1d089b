#pragma once
// Waits that keep the window responsive: timers, clicks and socket data are processed
// while they run, so whatever calls one must be ready for other handlers to run inside.
class EventDelay {
public:
    virtual ~EventDelay() = default;
    virtual void delayMs(int milliseconds) = 0;
};

// The real wait, on a nested event loop.
class ProcessingDelay : public EventDelay {
public:
    void delayMs(int milliseconds) override;
};
