#include "lobby/offline_match_starter.h"
#include "game/offline_match.h"

void OfflineMatchStarter::newGnubgGame()
{
    match_.newGnubgGame();
}
