#pragma once
// The game's offline match as the invitation window starts it.
#include "lobby/offline_starter.h"

class Match;

class OfflineMatchStarter : public OfflineStarter {
public:
    explicit OfflineMatchStarter(Match& match) : match_(match) {}
    void newGnubgGame() override;

private:
    Match& match_;
};
