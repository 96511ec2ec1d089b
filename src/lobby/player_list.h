#pragma once
// The player list: one record per player name the server has described since start,
// and one table row per player shown. Both player grids (the main window's and the
// full-screen window's) are views of this one model through one sorting proxy.
//
// Columns: 0 status icon, 1 Name, 2 Rating (with its band icon), 3 Experience,
// 4 Friend ("0" with the friend icon, else "*"), 5 Location, 6 Client, 7 Status,
// 8 Host, 9 statusRating (the status followed by the rating, hidden).
#include "lobby/player_record.h"
#include "lobby/player_row.h"
#include <QAbstractTableModel>
#include <QHash>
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
    // Takes out every row whose player is ready (the Refresh command).
    void removeReadyRows();
    // The friends list changed: every row's friend mark follows.
    void friendsChanged();

    // The record of a name, if the server has described him.
    const PlayerRecord* find(const QString& name) const;
    const PlayerRecord& recordOfRow(int row) const;
    // The order rows came in: the sorting proxy keeps later ones behind earlier ones.
    quint64 sequenceOfRow(int row) const;
    int readyCount() const;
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
    int rowOf(int record) const;
    void removeRow(int row);
    QString friendMark(const PlayerRecord& r) const;
    bool isFriendRecord(const PlayerRecord& r) const;

    const KnownPlayers& lists_;
    const Settings& settings_;
    std::function<QString(const QString&)> locate_;
    std::vector<PlayerRecord> records_;
    QHash<QString, int> byName_;
    std::vector<Row> rows_;
    quint64 nextSequence_ = 0;
};

// The rating band picture (1 to 6, 6 the highest) of a rating.
int ratingBand(int rating);
// The rating as the grid shows it: the rating's digits.
QString ratingDigits(int rating);
