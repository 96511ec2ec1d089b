#pragma once
// The lobby room behind its one door (session/lobby.h): its lists over the data
// folder's files, the player panel, the invitation windows, talk (its panes, canned
// lines and chat windows) and the watch timer.
//
// The pieces are made after the main window, whose panes and menus they live in, while
// the window is handed this door when it is made: each piece is attached once it
// exists, and until then what it would do is not done (a who line goes nowhere, nobody
// has an invitation window open).
#include "session/lobby.h"
#include <QString>
#include <functional>

struct KnownPlayers;
class Reporter;
class Invitations;
class PlayerPanel;
class Talk;
class WatchTimer;

// What the lobby's door is built from: its lists, the data folder and the window's
// places of the player list. A place left unset is not shown.
struct ServerLobbyParts {
    KnownPlayers& lists;
    QString dataFolder;                // the name lists' files
    // The player list box's tool tip.
    std::function<void(const QString&)> playerListTip = {};
    // The main window's player view shown (and raised) or hidden; the full-screen
    // window's follows it.
    std::function<void(bool)> showPlayerLists = {};
    // lblAll, lblReady and lblFriends read "0".
    std::function<void()> clearPlayerCounters = {};
};

class ServerLobby : public Lobby {
public:
    explicit ServerLobby(ServerLobbyParts parts);
    void attach(Invitations* invitations) { invitations_ = invitations; }
    void attach(PlayerPanel* players) { players_ = players; }
    void attach(Talk* talk) { talk_ = talk; }
    void attach(WatchTimer* timer) { watchTimer_ = timer; }

    void addPlayer(const WhoRecord& who) override;
    void removePlayer(const Logout& logout) override;
    void firstWhoListLoaded() override;
    void clearPlayerLists() override;
    void showPlayerLists(bool visible) override;
    void refreshPlayerList() override;
    void setPlayerListTip(const QString& text) override;
    std::optional<PlayerFacts> findPlayer(const QString& name) const override;

    void showTalk(const TalkLine& talk) override;
    void clearTalkPanes() override;
    void clearKibitzPane() override;
    void reloadCannedMenus() override;

    bool isGagged(const QString& name) const override;
    void loadGagList() override;
    void loadFriendsFile() override;
    void resetLists() override;
    void resetAutoInviteList() override;

    void openInvitation(const Invitation& invitation) override;
    std::optional<QString> invitationRating(const QString& name) const override;
    void showSavedCount(const QString& name, const QString& count, bool highlight) override;
    void showWhoisFacts(const QString& name, const QString& rating, const QString& experience) override;
    void markResumeOnly() override;
    void closeWindows() override;
    // List changes the disk refused get their last try; the player is asked while the
    // files still refuse them.
    void saveUnsavedListsAtExit(Reporter& reporter);

    void startWatchTimer() override;

private:
    ServerLobbyParts parts_;
    Invitations* invitations_ = nullptr;
    PlayerPanel* players_ = nullptr;
    Talk* talk_ = nullptr;
    WatchTimer* watchTimer_ = nullptr;
};
