#pragma once
// The player list as the program uses it: the who information and logouts go in, the
// two player grids show it, the counters beside the main grid follow it, and the
// friends and gag commands of the player popup (Ignore, Friends (Add/Remove),
// Refresh) act on the player last picked in a grid.
#include "lobby/location_table.h"
#include "lobby/player_list.h"
#include "lobby/player_sort.h"
#include "lobby/player_view.h"
#include "session/server_messages.h"
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class PlayerGrid;
class Reporter;
class ServerLink;
class ServerPaneUi;
class Match;
struct KnownPlayers;
struct Settings;

// The player last picked with a right press in a grid, for the player popup's commands.
struct PickedPlayer {
    QString whoSelected;                     // his name; empty when none
    std::optional<PlayerRow> thePlayerRow;   // his row; nothing when he has none
    bool isListViewClick = false;
};

struct PlayerPanelParts {
    KnownPlayers& lists;
    const Settings& settings;
    Match& game;                   // picks the player whom canned lines name
    ServerLink& server;
    Reporter& reporter;
    ServerPaneUi& terminal;            // the server pane: failures
    QString dataFolder;                // friends.txt, gaglist.txt
    QString locationTable;             // the program folder's "sortedworld.txt"
    // The invitation window for a player's row.
    std::function<void(const PlayerRow& row)> openInvitation;
    // An input box: the text typed, empty on Cancel.
    std::function<QString(const QString& prompt, const QString& title)> askText;
    // Both player views are shown (after a Refresh).
    std::function<void()> showPlayerViews;
};

// A player as the who information describes him; the rating rounded, halves up.
PlayerRecord playerRecordOf(const WhoRecord& who);

class PlayerPanel : public QObject {
    Q_OBJECT
public:
    explicit PlayerPanel(PlayerPanelParts parts, QObject* parent = nullptr);
    ~PlayerPanel() override;

    // A grid filling the host widget (the main window's player view, the full-screen
    // window's player pane); it follows the host's size. The main window's grid shows
    // its rows less those a Refresh set aside.
    PlayerGrid* addGrid(QWidget* host, PlayerView::Rows rows = PlayerView::Rows::Every);

    // The session's who-information and logout lines, through the lobby's door. A who line with
    // fewer than its twelve fields changes nothing and is shown in the server pane.
    void addPlayer(const WhoRecord& who);
    void removePlayer(const Logout& logout);
    // The first complete who list: sort by rating, load and mark the friends.
    void firstWhoListLoaded();

    // A who-information line, in add mode or (add false) remove mode.
    void whoLine(const PlayerRecord& fresh, bool add = true);
    void logout(const QString& name);

    // The popup's commands.
    void ignore();
    void addOrRemoveFriend();
    void refresh();

    // The header click of either grid.
    void sortByColumn(int column);
    void doubleClickRow(int listRow);
    void rightPressRow(int listRow);
    // Picks a player by name (the opponent's name label); his row when he has one.
    void pickPlayer(const QString& name);

    PlayerList& list() { return list_; }
    const PlayerList& list() const { return list_; }
    PlayerSort& sort() { return sort_; }
    IpLocation& locations() { return locations_; }
    const PickedPlayer& picked() const { return picked_; }
    std::optional<PlayerRecord> findPlayer(const QString& name) const;
    int total() const { return list_.rowCount(); }
    int ready() const { return list_.readyCount(); }
    int friends() const;

signals:
    // Total Players, Ready to play, Friends.
    void countsChanged(int total, int ready, int friends);
    // A right press or the menu key picked a player (the popup menu opens here).
    void playerPicked(const QPoint& globalPos);
    // A who line showed the player ready to play.
    void playerReady(const QString& name);

private:
    void reloadFriends();
    void emitCounts();

    PlayerPanelParts parts_;
    IpLocation locations_;
    PlayerList list_;
    PlayerSort sort_;
    QList<QPointer<PlayerGrid>> grids_;
    PickedPlayer picked_;
};
