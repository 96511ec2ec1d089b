#pragma once
// The player list: one record per player name the server has described since start,
// and one table row per player shown. Both player grids (the main window's and the
// full-screen window's) are views of this one model through one sorting proxy.
//
// A who line costs the same whatever the list's size: names are found by an index, the
// counters follow each change, and while the views are held (a burst of server lines)
// the changes are told to them once, when the hold ends, or twice a second while the
// event loop runs inside it. Outside a hold every change is told at once. The rows the views see stand in the
// order the players last came in; the records answer at once either way.
//
// Columns: 0 status icon, 1 Name, 2 Rating (with its band icon), 3 Experience,
// 4 Friend ("0" with the friend icon, else "*"), 5 Location, 6 Client, 7 Status,
// 8 Host, 9 statusRating (the status followed by the rating, hidden).
#include "lobby/player_record.h"
#include "lobby/player_row.h"
#include <QAbstractTableModel>
#include <QHash>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

struct KnownPlayers;
struct Settings;

class PlayerList : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { StatusIcon, Name, Rating, Experience, Friend, Location, Client, Status, Host, StatusRating,
                  ColumnCount };
    // locate: the location of a host (asked once per player, at his first who line).
    PlayerList(const KnownPlayers& lists, const Settings& settings, std::function<QString(const QString&)> locate,
               QObject* parent = nullptr);

    // A who-information line: the player's record is made or updated, and his row
    // taken out and put in again (at the end, for the proxy to sort). With add false
    // (a who line in remove mode) the row stays out. Gagged players get no row while
    // the gag setting is on.
    void applyWho(const PlayerRecord& fresh, bool add = true);
    // A logout: the player's rows go, his record stays.
    void logout(const QString& name);
    // Takes out every row and keeps every record (a disconnect: the next who list
    // brings back those still logged on).
    void clearRows();
    // Sets aside every row whose player is ready (the Refresh command): the main grid
    // leaves them out until the player's next who line or logout; the full-screen grid
    // and the counters keep them.
    void setReadyRowsAside();
    bool isSetAside(int row) const { return places_[rows_[row].record].setAside; }
    // The friends list changed: every row's friend mark follows.
    void friendsChanged();
    // Holds the views (held true) or lets them go (held false); holds nest. The views
    // and the counters learn of the changes made meanwhile when the last hold goes, or
    // half a second after the first of them while the event loop runs (a wait inside
    // the burst, or a burst handed on in turns).
    void holdViews(bool held);
    // Tells the views the changes held so far (before the rows are sorted anew).
    void tellViews();

    // The record of a name, if the server has described him.
    const PlayerRecord* find(const QString& name) const;
    const PlayerRecord& recordOfRow(int row) const;
    // The order rows came in: the sorting proxy keeps later ones behind earlier ones.
    quint64 sequenceOfRow(int row) const;
    // The players with a row, and those of them ready to play.
    int shownCount() const { return shownCount_; }
    int readyCount() const { return readyCount_; }
    // The row as the grid shows it, for the invitation window.
    PlayerRow playerRow(int row) const;
    // The player's row; nothing when he has none.
    std::optional<PlayerRow> playerRowOf(const QString& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The rows or their friend marks changed: the counters follow.
    void countsChanged();

private:
    struct Row {
        int record;
        quint64 sequence;
    };
    // Where a record stands in the list as it is now, told to the views or not.
    struct Place {
        bool shown = false;      // he has a row
        bool changed = false;    // not told to the views yet
        quint64 sequence = 0;    // when his row came in
        bool setAside = false;   // left out of the main grid since a Refresh
    };
    int rowOf(int record) const;
    PlayerRow rowFacts(const PlayerRecord& r) const;
    void removeRow(int row);
    void show(int record, bool shown);
    void setStatus(int record, PlayerStatus status);
    void markChanged(int record);
    void changed();
    QString friendMark(const PlayerRecord& r) const;
    bool isFriendRecord(const PlayerRecord& r) const;

    const KnownPlayers& lists_;
    const Settings& settings_;
    std::function<QString(const QString&)> locate_;
    std::vector<PlayerRecord> records_;
    QHash<QString, int> byName_;
    std::vector<Place> places_;      // one a record
    std::vector<Row> rows_;          // as the views know them, oldest first
    std::vector<int> changed_;       // records not told to the views yet, each once
    bool countsDue_ = false;
    int holds_ = 0;
    QTimer tellTimer_;
    int shownCount_ = 0;
    int readyCount_ = 0;
    quint64 nextSequence_ = 0;
};

// The rating band picture (1 to 6, 6 the highest) of a rating.
int ratingBand(int rating);
// The rating as the grid shows it: the rating's digits.
QString ratingDigits(int rating);
