#pragma once
// What the main window asks of the lobby: its lists over the data folder's files, the
// player list, its invitation windows, and talk: its panes, canned-line menus and chat
// windows.
#include "lobby/lobby_services.h"
#include <QString>
#include <functional>

struct LobbyLists;
class Invitations;
class PlayerPanel;
class Talk;

class Lobby : public LobbyServices {
public:
    // dataFolder gives the data folder at the time of each request (the main window
    // settles it during its load step).
    Lobby(LobbyLists& lists, std::function<QString()> dataFolder);
    // The invitation windows, once the game state they act on exists; until then there
    // are none to close.
    void attach(Invitations& invitations) { invitations_ = &invitations; }
    void attach(PlayerPanel& players) { players_ = &players; }
    void attach(Talk* talk) { talk_ = talk; }

    void loadGagList() override;
    void loadFriendsFile() override;
    void resetLists() override;
    // The grids lose their rows; the players' records stay.
    void resetPlayerList() override;
    void resetAutoInviteList() override;
    void createPlayerMenu() override {}
    void clearTalkPanes() override;
    void clearKibitzPane() override;
    void closeWindows() override;
    void loadKibitzMenu() override;

private:
    LobbyLists& lists_;
    Invitations* invitations_ = nullptr;
    PlayerPanel* players_ = nullptr;
    Talk* talk_ = nullptr;
    std::function<QString()> dataFolder_;
};
