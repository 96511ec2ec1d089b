#pragma once
// What other rooms do in the program's life, each a plain call made in its order: at the
// offline reset, at the load and at the exit. The program answers with its rooms; the
// window's tests record the order.

class ResetSteps {
public:
    virtual ~ResetSteps() = default;
    // The shout pane empties, then the kibitz pane (its full-screen copy keeps its lines).
    virtual void clearTalkPanes() = 0;
    virtual void clearKibitzPane() = 0;
    // The player lists lose their rows and their counters read "0"; the players' records
    // stay.
    virtual void clearPlayerLists() = 0;
    // The auto-invite list empties.
    virtual void resetAutoInviteList() = 0;
};

class LifeSteps {
public:
    virtual ~LifeSteps() = default;
    // The load. A first run copied "friends.txt" into the data folder: it is converted.
    virtual void convertFriendsFile() = 0;
    // The data folder's "gaglist.txt" is read into the gag list.
    virtual void loadGagList() = 0;
    // Last of the load, after its offline reset: the opponent statistics, the friends
    // list and the shouters' styles empty.
    virtual void resetLobbyLists() = 0;

    // The exit, in this order; each only when its condition holds. Exit of the Game
    // menu, before the window closes: the connection closes without a word to the server.
    virtual void closeConnection() = 0;
    // The program is ending: the waits of a game that runs around the close end and its
    // offline match stops.
    virtual void endWaits() = 0;
    // Unless the user chose Exit while online: the watched games not yet in a file.
    virtual void writeWatchedGames() = 0;
    // A match is played: it is saved as dropped.
    virtual void saveDropped() = 0;
    // What a full or read-only disk refused to save (match logs, list changes) gets its
    // last try.
    virtual void saveUnsavedFiles() = 0;
    // Online: the login window, which stores the login keys, closes.
    virtual void closeLoginWindow() = 0;
    // The settings are written: the replayed log closes.
    virtual void closeReplay() = 0;
    // The exit dialog may show; shown, it keeps the process alive until the user closes it.
    virtual void showExitDialog() = 0;
    // The other windows close.
    virtual void closeDialogs() = 0;
    // Last, the lobby's private chat and invitation windows close.
    virtual void closeLobbyWindows() = 0;
};
