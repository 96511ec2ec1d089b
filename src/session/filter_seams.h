#pragma once
// The narrow doors through which the output filter acts on the rest of the program,
// where no room offers one yet. Each is implemented by the room that owns the thing
// (the socket, the main window's controls, the login dialog, the game, the match
// records, the lobby); tests give fakes that record the calls.
#include <QString>
#include <optional>

// The game-server connection as the filter and the commands send through it.
// sendLine adds CR LF and sends at once, one call per line, without testing the
// connection: the caller decides whether to test. A sent text may hold the password,
// so implementations never log or echo it.
class ServerSender {
public:
    virtual ~ServerSender() = default;
    virtual bool isConnected() const = 0;
    virtual void sendLine(const QString& text) = 0;
};

// The main window's controls that the filter switches besides those of the board
// (status line, accept and reject, auto-roll picture, player lists, which it reaches
// through the game's BoardUi).
class FilterControls {
public:
    virtual ~FilterControls() = default;
    virtual void showReady(bool ready) = 0;                 // the ready button's picture
    virtual void setPlayerListTip(const QString& text) = 0; // tool tip of the player list box
    virtual void setFullScreenStatus(const QString& text) = 0;
};

// The login dialog: the boxes the automatic login reads, and its caption.
class LoginBoxes {
public:
    virtual ~LoginBoxes() = default;
    virtual QString userNameBox() const = 0;
    virtual QString passwordBox() const = 0;
    virtual QString sessionUserName() const = 0;            // the name the session logged in with
    virtual void setCaption(const QString& caption) = 0;
};

// Operations of the game play (Match) that the filter runs.
class GamePlaySeam {
public:
    virtual ~GamePlaySeam() = default;
    virtual void winnerBlack() = 0;
    virtual void winnerWhite() = 0;
    // The resignation the position of a side would justify: "resign n ", "resign g "
    // or "resign b ". Side 1 is the opponent.
    virtual QString getResignType(int side) = 0;
    virtual void undoMove() = 0;
};

// Operations of the match records.
class RecordsSeam {
public:
    virtual ~RecordsSeam() = default;
    virtual void saveAuto() = 0;
    virtual void saveDropped() = 0;
    virtual void loadDropped(const QString& playerName) = 0;
};

// What an incoming invitation window shows.
struct Invitation {
    enum class Kind { Play, Resume };
    Kind kind = Kind::Play;
    QString name;
    QString matchLength;          // the number, or "S" to resume a saved match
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
