#pragma once
// The rows one player grid shows: the sorted player list, and in the main window's
// grid less the ready rows that a Refresh set aside until the server tells of each
// player again. The full-screen grid keeps every row, so the two grids are two views of
// the one list, not two lists.
#include <QSortFilterProxyModel>

class PlayerList;
class PlayerSort;

class PlayerView : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum class Rows { Every, LessSetAside };

    PlayerView(PlayerSort& sort, const PlayerList& list, Rows rows, QObject* parent = nullptr);

    // The row of the player list that a shown index stands for; -1 for none.
    int listRow(const QModelIndex& shown) const;

protected:
    bool filterAcceptsRow(int sortedRow, const QModelIndex& parent) const override;

private:
    PlayerSort& sort_;
    const PlayerList& list_;
    Rows rows_;
};
