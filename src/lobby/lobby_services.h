#pragma once
// What the main window asks of the lobby and talk subsystem: its lists, its panes and
// its windows. Until that subsystem is built, NullLobbyServices stands in and does nothing.
class LobbyServices {
public:
    virtual ~LobbyServices() = default;
    // Reads the data folder's "gaglist.txt" into the gag list.
    virtual void loadGagList() = 0;
    // Converts the data folder's "friends.txt" that the first run copied.
    virtual void loadFriendsFile() = 0;
    // Empties the opponent statistics, the friends list and the shouters' styles.
    virtual void resetLists() = 0;
    // Empties the player list (the grids) and the auto-invite list.
    virtual void resetPlayerList() = 0;
    virtual void resetAutoInviteList() = 0;
    // Creates the player list's right-click helper.
    virtual void createPlayerMenu() = 0;
    // The offline state: empties the shout pane (the kibitz pane keeps its lines).
    virtual void clearTalkPanes() = 0;
    // A new match of the user: empties the kibitz pane (its full-screen copy keeps its lines).
    virtual void clearKibitzPane() = 0;
    // Closes every private chat and invitation window.
    virtual void closeWindows() = 0;
    // Reads the canned kibitz, shout and server lines into their menus.
    virtual void loadKibitzMenu() = 0;
};

class NullLobbyServices : public LobbyServices {
public:
    void loadGagList() override {}
    void loadFriendsFile() override {}
    void resetLists() override {}
    void resetPlayerList() override {}
    void resetAutoInviteList() override {}
    void createPlayerMenu() override {}
    void clearTalkPanes() override {}
    void clearKibitzPane() override {}
    void closeWindows() override {}
    void loadKibitzMenu() override {}
};
