#pragma once
// Pauses for tests: every wait is kept by its length and passes no time; a wait that
// lets events run still lets the pending ones run once.
#include "game/game_ports.h"
#include <QCoreApplication>
#include <vector>

class RecordingPauses : public Pauses {
public:
    void pauseMs(int ms) override { waits_.push_back(ms); }
    void delayMs(int ms) override
    {
        waits_.push_back(ms);
        QCoreApplication::processEvents();
    }
    void processEvents() override { QCoreApplication::processEvents(); }
    bool ended() const override { return false; }

    // The lengths of the waits so far, in milliseconds, in order.
    const std::vector<int>& waits() const { return waits_; }
    void clear() { waits_.clear(); }

private:
    std::vector<int> waits_;
};
