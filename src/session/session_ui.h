#pragma once
// What the session shows in the main window that is only the window's: the busy
// cursor, the clock and activity icon, the ready picture, the online and offline
// controls, the Connect/Disconnect/Exit button and menu, the empty board and the offline
// reset. The status line is the game's (Match::showStatus), the player lists are the
// lobby's, message boxes go through Reporter and the server pane through ServerPaneUi.
// The main window implements it; tests record the calls.
#include <QString>

class SessionUi {
public:
    virtual ~SessionUi() = default;

    virtual void setBusyCursor(bool busy) = 0;
    // lblTime
    virtual void showClock(const QString& text) = 0;
    // The activity icon in its place of the kibitz row: 0 idle (drawn until the next
    // repaint), 1 and 2 the two phases of data arriving.
    virtual void showActivityIcon(int phase) = 0;

    // cmdToggleReady shows picReadyOn or picReadyOff.
    virtual void showReady(bool ready) = 0;
    // frmsave is visible.
    virtual bool progressWindowVisible() const = 0;
    // A match starts: the server pane is emptied.
    virtual void clearServerPane() = 0;
    // The full-screen window's copy of the status line.
    virtual void setFullScreenStatus(const QString& text) = 0;

    // The connection opened: the shout pane becomes visible.
    virtual void showShoutPane() = 0;
    // The connection is up: online buttons and menus on, offline ones off, the player
    // counters no longer greyed and the activity icon's place shown. (The player lists
    // are empty already: the offline reset before the login emptied them.)
    virtual void enterOnlineMode() = 0;
    // cmdExit: "Connect", "Disconnect" or "Exit".
    virtual void setExitButtonCaption(const QString& caption) = 0;
    // What cmdExit does with the caption "Exit": the program ends through the main
    // window's unload, as closing it does.
    virtual void exitProgram() = 0;
    // mnuConnect enabled and mnudisconnect disabled, or the other way round.
    virtual void setConnectMenuEnabled(bool connectEnabled) = 0;
    // BoardBuffer and BoardShow take the empty board and are repainted.
    virtual void showEmptyBoard() = 0;
    // The offline reset of the whole window and the shared flags.
    virtual void neutralizeSettings() = 0;
    // The lines of an offline match no save took, kept as the offline reset keeps them
    // (in "oops.log", when every match is to be saved), before a connection takes the
    // match log for its own.
    virtual void keepOfflineLines() = 0;
};
