#include "lobby/player_sort.h"
#include "lobby/player_list.h"
#include <climits>

namespace {

// Cells compare as numbers when both are numbers, else as text without regard to case.
int mixedCompare(const QString& a, const QString& b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    if (aNumber && bNumber)
        return x < y ? -1 : (x > y ? 1 : 0);
    return a.compare(b, Qt::CaseInsensitive);
}

qint64 numberOr(const QString& text, qint64 fallback)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : fallback;
}

int statusGroup(PlayerStatus status)
{
    switch (status) {
    case PlayerStatus::Ready:
        return 0;
    case PlayerStatus::Playing:
        return 1;
    case PlayerStatus::Idle:
        break;
    }
    return 2;
}

} // namespace

PlayerSort::PlayerSort(PlayerList& list, QObject* parent)
    : QSortFilterProxyModel(parent), list_(list)
{
    setSourceModel(&list);
    setDynamicSortFilter(true);
}

void PlayerSort::sortByColumn(int column)
{
    if (column == PlayerList::Status)
        column = PlayerList::StatusRating;
    switch (column) {
    case PlayerList::Name:
        kept_ = Kept::Name;
        break;
    case PlayerList::Rating:
        kept_ = Kept::Rating;
        break;
    case PlayerList::Friend:
        kept_ = Kept::Friend;
        break;
    case PlayerList::StatusRating:
        kept_ = Kept::Ready;
        break;
    case PlayerList::Experience:
    case PlayerList::Location:
    case PlayerList::Client:
    case PlayerList::Host:
        kept_ = Kept::None;
        break;
    default:
        return;
    }
    column_ = column;
    frozen_ = false;
    ranks_.clear();
    // The Status column stands for the statusRating column the grids do not show.
    sort(column == PlayerList::StatusRating ? int(PlayerList::Status) : column, Qt::AscendingOrder);
    if (kept_ != Kept::None)
        return;
    for (int row = 0; row < rowCount(); ++row)
        ranks_.insert(list_.sequenceOfRow(mapToSource(index(row, 0)).row()), row);
    frozen_ = true;
    invalidate();
}

bool PlayerSort::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const
{
    return sourceColumn != PlayerList::StatusRating;
}

bool PlayerSort::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int a = left.row();
    const int b = right.row();
    if (frozen_) {
        const quint64 sa = list_.sequenceOfRow(a);
        const quint64 sb = list_.sequenceOfRow(b);
        const int ra = ranks_.value(sa, INT_MAX);
        const int rb = ranks_.value(sb, INT_MAX);
        return ra != rb ? ra < rb : sa < sb;
    }
    return before(column_, a, b);
}

bool PlayerSort::before(int column, int a, int b) const
{
    const PlayerRecord& x = list_.recordOfRow(a);
    const PlayerRecord& y = list_.recordOfRow(b);
    auto cell = [this](int row, int col) { return list_.data(list_.index(row, col)).toString(); };
    int order = 0;  // below 0: x first
    switch (column) {
    case PlayerList::Rating:
        order = y.rating - x.rating;
        break;
    case PlayerList::Experience: {
        const qint64 ex = numberOr(x.experience, -1);
        const qint64 ey = numberOr(y.experience, -1);
        order = ex > ey ? -1 : (ex < ey ? 1 : 0);
        break;
    }
    case PlayerList::StatusRating:
        order = statusGroup(x.status) - statusGroup(y.status);
        if (order == 0)
            order = y.rating - x.rating;
        break;
    case PlayerList::Friend:
    case PlayerList::Location:
    case PlayerList::Client:
    case PlayerList::Host:
        order = mixedCompare(cell(b, column), cell(a, column));
        break;
    default:
        break;
    }
    if (order != 0)
        return order < 0;
    // Name order, the tie-break of every column.
    if (const int byName = x.name.compare(y.name, Qt::CaseInsensitive); byName != 0)
        return byName < 0;
    if (const int exact = x.name.compare(y.name); exact != 0)
        return exact < 0;
    return list_.sequenceOfRow(a) < list_.sequenceOfRow(b);
}
