#pragma once
// The main window's widgets and services as the server session uses them. The main
// window implements this; tests record the calls.
#include <QString>

class QWidget;

class SessionUi {
public:
    virtual ~SessionUi() = default;

    // The window the login dialog is centred on and owned by; may be null.
    virtual QWidget* window() = 0;

    // lblStatus
    virtual void setStatus(const QString& text) = 0;
    // Timer1: the status line blinks.
    virtual void startStatusBlink() = 0;
    virtual void setBusyCursor(bool busy) = 0;

    // lblTime
    virtual void showClock(const QString& text) = 0;
    // The activity icon: 0 idle (drawn until the next repaint), 1 and 2 the two phases
    // of data arriving.
    virtual void showActivityIcon(int phase) = 0;

    // The player lists of the main and the full-screen window (picListView, picList).
    virtual void showPlayerLists(bool visible) = 0;
    // List1 to List4 emptied; lblFriends, lblAll, lblReady read "0".
    virtual void clearPlayerLists() = 0;
    // cmdToggleReady shows picReadyOn or picReadyOff.
    virtual void setReadyPicture(bool ready) = 0;
    // The opponent's name as the game names it (what lblPlayer2 shows).
    virtual QString opponentName() const = 0;
    // frmsave is visible.
    virtual bool progressWindowVisible() const = 0;

    // A match starts: cmdDouble2 shows tbarcube1; txtkibitz, RichTextBox2,
    // txtKibitzOutput and the server pane are emptied.
    virtual void clearForNewMatch() = 0;

    // The connection opened: the shout pane becomes visible.
    virtual void showShoutPane() = 0;
    // The connection is up: online buttons and menus on, offline ones off, the
    // activity icon place shown, the win-chance labels hidden, List1 emptied.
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

    // Before a connection: the replay's board index and the auto-invite list emptied,
    // the engine released, an open replay or conversion file closed.
    virtual void releaseOfflineMatch() = 0;
    // The canned kibitz, shout and server line menus read again from their files.
    virtual void reloadCannedMenus() = 0;
    // The account creation dialog, for a first run without a server account.
    virtual void openAccountDialog() = 0;
    // The connect music, once per run.
    virtual void playConnectMusic(const QString& path) = 0;

    // The offline reset of the whole window and the shared flags.
    virtual void neutralizeSettings() = 0;
};
