#pragma once
// The game's offline match as the invitation window starts it.
#include "lobby/offline_starter.h"

class OfflineMatch;

class OfflineMatchStarter : public OfflineStarter {
public:
    explicit OfflineMatchStarter(OfflineMatch& match) : match_(match) {}
    void newGnubgGame() override;

private:
    OfflineMatch& match_;
};
