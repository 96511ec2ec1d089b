#pragma once
// The lobby as the session reaches it: the player list, the talk panes, chat windows
// and canned-line menus, the gag and friends lists, the invitation windows and the
// watch timer. The program's own steps (the offline reset, the load and the exit) are
// on the lobby room's object. It carries the session's typed lines, so it is declared
// here, below the lobby room, which implements it (lobby/server_lobby.h).
#include "game/match_facts.h"
#include "session/server_messages.h"

#include <QString>
#include <optional>

// What an incoming invitation window shows.
struct Invitation {
    enum class Kind { Play, Resume };
    Kind kind = Kind::Play;
    QString name;
    std::optional<MatchLength> matchLength;   // unset: the saved match is resumed ("S")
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

class Lobby {
public:
    virtual ~Lobby() = default;

    // The player list: a who-information line ("5") and a logout line ("8").
    virtual void addPlayer(const WhoRecord& who) = 0;
    virtual void removePlayer(const Logout& logout) = 0;
    // A player logged in ("7" line): a friend's login is news to the user.
    virtual void playerLoggedIn(const QString& name) { (void)name; }
    // The first who list of the run is complete and the who queries have gone out: sort
    // by rating, mark the friends, and mark them in new rows from now on.
    virtual void firstWhoListLoaded() = 0;
    // The grids lose their rows and the counters (lblAll, lblReady, lblFriends) read
    // "0"; the players' records stay.
    virtual void clearPlayerLists() = 0;
    // The player lists of the main and the full-screen window (picListView, picList).
    virtual void showPlayerLists(bool visible) = 0;
    // A burst of server lines begins (held true) or ends: the player grids and their
    // counters learn of the burst's who and logout lines once, not line by line. Nests.
    virtual void holdPlayerViews(bool held) { (void)held; }
    // Asks the server for the player list again.
    virtual void refreshPlayerList() = 0;
    // The tool tip of the player list box.
    virtual void setPlayerListTip(const QString& text) = 0;
    virtual std::optional<PlayerFacts> findPlayer(const QString& name) const = 0;

    // Talk: the lobby shows the line where its kind goes, unless its speaker is gagged.
    virtual void showTalk(const TalkLine& talk) = 0;
    // A new match of the user, and the offline state: empties the kibitz pane (its
    // full-screen copy keeps its lines).
    virtual void clearKibitzPane() = 0;
    // Reads the canned kibitz, shout and server lines into their menus.
    virtual void reloadCannedMenus() = 0;

    // The lists of the data folder. The gag list: true when the name is on it,
    // whatever its letter case.
    virtual bool isGagged(const QString& name) const = 0;
    virtual void resetAutoInviteList() = 0;

    // Invitation windows. Opens a new one (it becomes the current invitation window).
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

    // The watched player is asked about from now on.
    virtual void startWatchTimer() = 0;
};
