#include "lobby/lobby.h"
#include "lobby/invitations.h"
#include "lobby/lobby_lists.h"
#include "lobby/player_panel.h"
#include "lobby/talk.h"

Lobby::Lobby(LobbyLists& lists, std::function<QString()> dataFolder)
    : lists_(lists), dataFolder_(std::move(dataFolder))
{
}

void Lobby::loadGagList()
{
    ::loadGagList(lists_, dataFolder_());
}

void Lobby::loadFriendsFile()
{
    ::loadFriendsFile(lists_, dataFolder_());
}

void Lobby::resetLists()
{
    ::resetLists(lists_);
}

void Lobby::resetPlayerList()
{
    if (players_)
        players_->list().clearRows();
}

void Lobby::resetAutoInviteList()
{
    lists_.autoInviteList.clear();
}

void Lobby::closeWindows()
{
    if (invitations_)
        invitations_->closeAll();
    if (talk_)
        talk_->closeWindows();
}

void Lobby::clearTalkPanes()
{
    if (talk_)
        talk_->clearTalkPanes();
}

void Lobby::clearKibitzPane()
{
    if (talk_)
        talk_->clearKibitzPane();
}

void Lobby::loadKibitzMenu()
{
    if (talk_)
        talk_->loadKibitzMenu();
}
