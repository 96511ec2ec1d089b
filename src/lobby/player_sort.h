#pragma once
// The order of the player grids: a proxy over the player list with one comparator per
// column. A header click sorts by that column; Name, Rating, Friend and Status stay
// sorted as rows come and go, while after a click on Experience, Location, Client or
// Host the order of that moment is kept and later rows follow it in the order they
// came in.
//
// Orders: Name ascending; Rating and Experience the highest numbers first; Friend the
// friends first; Location, Client and Host descending (as numbers where both cells
// are numbers); Status by group (Ready, Playing, Idle), then the rating, highest
// first. Equal cells fall back on the name, so the order never depends on chance.
//
// The grids see the list without its statusRating column: it only orders the rows, and
// a screen reader would read its "Ready1700" cells as a column of their own.
#include <QHash>
#include <QSortFilterProxyModel>

class PlayerList;

class PlayerSort : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // The sort each new row is placed by.
    enum class Kept { None, Name, Rating, Friend, Ready };

    explicit PlayerSort(PlayerList& list, QObject* parent = nullptr);

    // A click on the header of a column (Status sorts by its hidden statusRating
    // column); the status icon's column sorts nothing.
    void sortByColumn(int column);
    Kept kept() const { return kept_; }

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool before(int column, int left, int right) const;

    PlayerList& list_;
    int column_ = -1;                 // whose comparator orders the rows
    Kept kept_ = Kept::None;
    bool frozen_ = false;             // the order of the click is kept
    QHash<quint64, int> ranks_;       // a row's place at the click, by its sequence
};
