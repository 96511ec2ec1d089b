#pragma once
// What the output filter acts on outside the session room, as one neighbour: the main
// window's status line, labels, buttons and panes, the drawn board's dice and cube,
// sounds, pauses and message boxes, the game's end-of-game operations, and the doors of
// the server link, the match records, the lobby and the login dialog. The main window
// implements it over the rooms; tests give one fake that records the calls.
#include <QString>
#include <optional>

class Records;
class ServerLink;

// The login dialog: the boxes the automatic login reads, and its caption.
class LoginBoxes {
public:
    virtual ~LoginBoxes() = default;
    virtual QString userNameBox() const = 0;
    virtual QString passwordBox() const = 0;
    virtual QString sessionUserName() const = 0;            // the name the session logged in with
    virtual void setCaption(const QString& caption) = 0;
};

// What an incoming invitation window shows.
struct Invitation {
    enum class Kind { Play, Resume };
    Kind kind = Kind::Play;
    QString name;
    QString matchLength;          // the number, "U" for an unlimited match, or "S" to resume a saved match
    QString rating;               // empty when the player is not in the list
    QString experience;
    QString client;
    QString location;             // the window shows the flag of this country when it has one
};

// A player of the player list, as far as an invitation needs it.
struct PlayerFacts {
    QString rating;
    QString experience;
    QString client;
    QString location;
};

// Operations of the lobby: player list, gag list, kibitz pane, invitation windows.
class LobbySeam {
public:
    virtual ~LobbySeam() = default;
    virtual void refreshPlayerList() = 0;
    virtual bool isGagged(const QString& name) const = 0;
    virtual void showKibitz(const QString& text) = 0;
    virtual void startWatchTimer() = 0;
    virtual std::optional<PlayerFacts> findPlayer(const QString& name) const = 0;
    // Opens a new invitation window (it becomes the current invitation window).
    virtual void openInvitation(const Invitation& invitation) = 0;
    // The rating shown by the open invitation window of a player, if one is open.
    virtual std::optional<QString> invitationRating(const QString& name) const = 0;
    // Every open invitation window of the player shows the saved-games count,
    // highlighted (white on red) when asked.
    virtual void showSavedCount(const QString& name, const QString& count, bool highlight) = 0;
    // The open invitation window of the player takes the rating and experience.
    virtual void showWhoisFacts(const QString& name, const QString& rating, const QString& experience) = 0;
    // The first open invitation window turns into a resume-only window.
    virtual void markResumeOnly() = 0;
};

class FilterWorld {
public:
    virtual ~FilterWorld() = default;

    // The doors of the other rooms.
    virtual ServerLink& server() = 0;
    virtual Records& records() = 0;
    virtual LobbySeam& lobby() = 0;
    virtual LoginBoxes& login() = 0;

    // The main window.
    virtual void setStatus(const QString& text) = 0;        // lblStatus
    virtual void startStatusBlink() = 0;
    // The players as the game names them (what lblPlayer1 and lblPlayer2 show): the
    // local side, "You" in a game, and the opponent.
    virtual QString player1() const = 0;
    virtual QString player2() const = 0;
    virtual void enableAcceptReject() = 0;                  // the buttons and the menu items
    virtual void showAutoRollPicture(bool asksToDouble) = 0; // the auto-roll button's cube picture
    virtual void hidePlayerList() = 0;
    virtual void showReady(bool ready) = 0;                 // the ready button's picture
    virtual void setPlayerListTip(const QString& text) = 0; // tool tip of the player list box
    virtual void setFullScreenStatus(const QString& text) = 0;
    virtual void message(const QString& text) = 0;          // a message box
    virtual void showTerminal(const QString& text) = 0;     // the server pane

    // The drawn board: the dice of one side cleared, the cube shown at its owner (1 the
    // opponent's side, 2 the local side's).
    virtual void clearDice(bool localSide) = 0;
    virtual void showCube(int owner, int value) = 0;

    // A sound of the sound folder by name, never blocking; a pause with events processed.
    virtual void playWav(const QString& name) = 0;
    virtual void delayMs(int ms) = 0;

    // The game.
    virtual void winnerBlack() = 0;
    virtual void winnerWhite() = 0;
    // The resignation the position of a side would justify: "resign n ", "resign g "
    // or "resign b ". Side 1 is the opponent.
    virtual QString getResignType(int side) = 0;
    virtual void undoMove() = 0;
};
