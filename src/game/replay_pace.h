#pragma once
// The game's waits while it reads a replayed log's line. A replay waits for nothing
// inside the game: what the line's drawing would pause for (after a roll, between the
// moves of a turn) is owed instead, and the replay waits it on its own timer before
// its next line, so the window answers clicks and keys all along. Every other wait
// passes to the program's waits.
#include "game/game_ports.h"
#include <functional>

class ReplayPace : public Pauses {
public:
    explicit ReplayPace(Pauses& waits) : waits_(waits) {}

    // Runs `read` and answers the milliseconds it owed.
    int owedWhile(const std::function<void()>& read);

    void pauseMs(int ms) override;
    void delayMs(int ms) override;
    void processEvents() override { waits_.processEvents(); }
    bool ended() const override { return waits_.ended(); }

private:
    Pauses& waits_;
    bool owing_ = false;
    int owed_ = 0;
};
