#include "lobby/player_view.h"
#include "lobby/player_list.h"
#include "lobby/player_sort.h"

PlayerView::PlayerView(PlayerSort& sort, const PlayerList& list, Rows rows, QObject* parent)
    : QSortFilterProxyModel(parent), sort_(sort), list_(list), rows_(rows)
{
    setSourceModel(&sort);
}

int PlayerView::listRow(const QModelIndex& shown) const
{
    return shown.isValid() ? sort_.mapToSource(mapToSource(shown)).row() : -1;
}

bool PlayerView::filterAcceptsRow(int sortedRow, const QModelIndex& parent) const
{
    if (rows_ == Rows::Every)
        return true;
    const int row = sort_.mapToSource(sort_.index(sortedRow, 0, parent)).row();
    return row < 0 || !list_.isSetAside(row);
}
