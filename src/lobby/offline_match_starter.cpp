#include "lobby/offline_match_starter.h"
#include "game/match.h"

void OfflineMatchStarter::newGnubgGame()
{
    match_.newGnubgGame();
}
