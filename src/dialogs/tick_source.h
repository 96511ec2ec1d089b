#pragma once
#include <QTimer>
#include <functional>

// A dialog's repeating timer behind a seam, so tests tick it by hand.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    void setHandler(std::function<void()> onTick) { onTick_ = std::move(onTick); }

protected:
    void tick()
    {
        if (onTick_)
            onTick_();
    }

private:
    std::function<void()> onTick_;
};

// Over a QTimer of the given interval.
class TimerTickSource : public TickSource {
public:
    explicit TimerTickSource(int intervalMs)
    {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};
