#pragma once
// What the main window asks of the lobby: its lists over the data folder's files, the
// player list and its invitation windows. The talk panes, the canned-line menus and
// the chat windows come with talk; until then those requests do nothing.
#include "lobby/lobby_services.h"
#include <QString>
#include <functional>

struct LobbyLists;
class Invitations;
class PlayerPanel;

class Lobby : public LobbyServices {
public:
    // dataFolder gives the data folder at the time of each request (the main window
    // settles it during its load step).
    Lobby(LobbyLists& lists, std::function<QString()> dataFolder);
    // The invitation windows, once the game state they act on exists; until then there
    // are none to close.
    void attach(Invitations& invitations) { invitations_ = &invitations; }
    void attach(PlayerPanel& players) { players_ = &players; }

    void loadGagList() override;
    void loadFriendsFile() override;
    void resetLists() override;
    // The grids lose their rows; the players' records stay.
    void resetPlayerList() override;
    void resetAutoInviteList() override;
    void createPlayerMenu() override {}
    void clearTalkPanes() override {}
    void closeWindows() override;
    void loadKibitzMenu() override {}

private:
    LobbyLists& lists_;
    Invitations* invitations_ = nullptr;
    PlayerPanel* players_ = nullptr;
    std::function<QString()> dataFolder_;
};
