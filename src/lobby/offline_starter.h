#pragma once
// The start of an offline match against the engine, as the invitation window calls it
// once it has set the match length (the game's OfflineMatch::newGnubgGame).
class OfflineStarter {
public:
    virtual ~OfflineStarter() = default;
    virtual void newGnubgGame() = 0;
};
