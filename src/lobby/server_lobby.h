#pragma once
// The lobby room behind its one door (session/lobby.h): its lists over the data
// folder's files, the player panel, the invitation windows, talk (its panes, canned
// lines and chat windows) and the watch timer. The pieces are made first, in the main
// window's panes and menus, and the door is made from them.
#include "session/lobby.h"
#include <QObject>
#include <QString>

struct KnownPlayers;
class Reporter;
class Invitations;
class PlayerPanel;
class Talk;
class WatchTimer;
class QWidget;

// What the lobby's door is built from: its lists, the data folder, its pieces and the
// window's place of the player list.
struct ServerLobbyParts {
    KnownPlayers& lists;
    QString dataFolder;                // the name lists' files
    Invitations& invitations;
    PlayerPanel& players;
    Talk& talk;
    WatchTimer& watchTimer;
    // The main window's player view: its tool tip is the player list box's, and it is
    // shown (and raised) or hidden; the full-screen window's follows it.
    QWidget& playerListView;
};

class ServerLobby : public QObject, public Lobby {
    Q_OBJECT
public:
    explicit ServerLobby(ServerLobbyParts parts);

    void addPlayer(const WhoRecord& who) override;
    void removePlayer(const Logout& logout) override;
    void playerLoggedIn(const QString& name) override;
    void firstWhoListLoaded() override;
    void clearPlayerLists() override;
    void holdPlayerViews(bool held) override;
    void showPlayerLists(bool visible) override;
    void refreshPlayerList() override;
    void setPlayerListTip(const QString& text) override;
    std::optional<PlayerFacts> findPlayer(const QString& name) const override;

    void showTalk(const TalkLine& talk) override;
    // The offline state: empties the shout pane.
    void clearTalkPanes();
    void clearKibitzPane() override;
    void reloadCannedMenus() override;

    bool isGagged(const QString& name) const override;
    // Reads the data folder's "gaglist.txt" into the gag list.
    void loadGagList();
    // Converts the data folder's "friends.txt" that the first run copied.
    void loadFriendsFile();
    // Empties the opponent statistics, the friends list and the shouters' styles.
    void resetLists();
    void resetAutoInviteList() override;

    void openInvitation(const Invitation& invitation) override;
    std::optional<QString> invitationRating(const QString& name) const override;
    void showSavedCount(const QString& name, const QString& count, bool highlight) override;
    void showWhoisFacts(const QString& name, const QString& rating, const QString& experience) override;
    void markResumeOnly() override;
    // Closes every private chat and invitation window.
    void closeWindows();
    // List changes the disk refused get their last try; the player is asked while the
    // files still refuse them.
    void saveUnsavedListsAtExit(Reporter& reporter);

    void startWatchTimer() override;

signals:
    // The grids lost their rows: the counters (lblAll, lblReady, lblFriends) read "0".
    void playerCountersCleared();
    // What came from another player, in words for a screen reader: an invitation
    // ("dave invites you to a 5 point match"), a friend's login ("bob logs in") or a line someone else said to the user
    // or around him, as its pane shows it. Nothing of a gagged speaker.
    void arrived(const QString& text);

private:
    ServerLobbyParts parts_;
};
