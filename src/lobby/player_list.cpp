#include "lobby/player_list.h"
#include "base/settings.h"
#include "lobby/known_players.h"
#include "lobby/player_icons.h"

namespace {

const char* const kHeaders[PlayerList::ColumnCount] = {"",       "Name",   "Rating", "Experience", "Friend",
                                                       "Location", "Client", "Status", "Host",       "statusRating"};
const QString kFriendMark = QStringLiteral("0");
const QString kNoFriendMark = QStringLiteral("*");
// What a screen reader says for the cells that show a picture or a mark.
const QString kStatusIconHeader = QStringLiteral("Status icon");
const QString kIsFriend = QStringLiteral("Friend");
const QString kIsNoFriend = QStringLiteral("Not a friend");

// Names, clients and hosts stand at the left, the other columns centred.
QVariant alignmentOf(int column)
{
    const bool left = column == PlayerList::Name || column == PlayerList::Client || column == PlayerList::Host
        || column == PlayerList::StatusRating;
    return QVariant::fromValue(Qt::AlignVCenter | (left ? Qt::AlignLeft : Qt::AlignHCenter));
}

} // namespace

QString statusText(PlayerStatus status)
{
    switch (status) {
    case PlayerStatus::Ready:
        return QStringLiteral("Ready");
    case PlayerStatus::Playing:
        return QStringLiteral("Playing");
    case PlayerStatus::Idle:
        break;
    }
    return QStringLiteral("Idle");
}

int ratingBand(int rating)
{
    // By the rating's value, so a rating of 160 is not taken for 1600.
    if (rating >= 1900 && rating < 2300)
        return 6;
    if (rating >= 1500 && rating < 1900)
        return 2 + (rating - 1500) / 100;
    return 1;
}

QString ratingDigits(int rating)
{
    return QString::number(rating);
}

PlayerList::PlayerList(const KnownPlayers& lists, const Settings& settings,
                       std::function<QString(const QString&)> locate, QObject* parent)
    : QAbstractTableModel(parent), lists_(lists), settings_(settings), locate_(std::move(locate))
{
}

void PlayerList::applyWho(const PlayerRecord& fresh, bool add)
{
    int record = byName_.value(fresh.name, -1);
    if (record < 0) {
        PlayerRecord made = fresh;
        made.client = fresh.client.left(8);
        made.location = locate_ ? locate_(fresh.host) : QString();
        // An empty location would leave the row's cell blank and the flag unnamed.
        if (made.location.isEmpty())
            made.location = QStringLiteral(" - ");
        record = static_cast<int>(records_.size());
        records_.push_back(std::move(made));
        byName_.insert(fresh.name, record);
    } else {
        PlayerRecord& known = records_[record];
        known.opponent = fresh.opponent;
        known.rating = fresh.rating;
        known.experience = fresh.experience;
        known.status = fresh.status;
        if (const int row = rowOf(record); row >= 0)
            removeRow(row);
    }
    if (add && !(settings_.prfGagged && isGagged(lists_, fresh.name))) {
        const int row = static_cast<int>(rows_.size());
        beginInsertRows({}, row, row);
        rows_.push_back({record, nextSequence_++});
        endInsertRows();
    }
    emit countsChanged();
}

void PlayerList::logout(const QString& name)
{
    if (const int record = byName_.value(name, -1); record >= 0) {
        if (const int row = rowOf(record); row >= 0)
            removeRow(row);
    }
    emit countsChanged();
}

void PlayerList::clearRows()
{
    if (!rows_.empty()) {
        beginResetModel();
        rows_.clear();
        endResetModel();
    }
    emit countsChanged();
}

void PlayerList::removeReadyRows()
{
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
        if (records_[rows_[row].record].status == PlayerStatus::Ready)
            removeRow(row);
    }
    emit countsChanged();
}

void PlayerList::friendsChanged()
{
    if (!rows_.empty())
        emit dataChanged(index(0, Friend), index(rowCount() - 1, Friend));
    emit countsChanged();
}

const PlayerRecord* PlayerList::find(const QString& name) const
{
    const int record = byName_.value(name, -1);
    return record < 0 ? nullptr : &records_[record];
}

const PlayerRecord& PlayerList::recordOfRow(int row) const
{
    return records_[rows_[row].record];
}

quint64 PlayerList::sequenceOfRow(int row) const
{
    return rows_[row].sequence;
}

int PlayerList::readyCount() const
{
    int ready = 0;
    for (const Row& row : rows_)
        ready += records_[row.record].status == PlayerStatus::Ready ? 1 : 0;
    return ready;
}

PlayerRow PlayerList::playerRow(int row) const
{
    const PlayerRecord& r = recordOfRow(row);
    return {r.name, ratingDigits(r.rating), r.experience, isFriendRecord(r), r.location, r.client, r.status};
}

std::optional<PlayerRow> PlayerList::playerRowOf(const QString& name) const
{
    const int record = byName_.value(name, -1);
    const int row = record < 0 ? -1 : rowOf(record);
    if (row < 0)
        return std::nullopt;
    return playerRow(row);
}

int PlayerList::rowOf(int record) const
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].record == record)
            return static_cast<int>(i);
    }
    return -1;
}

void PlayerList::removeRow(int row)
{
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

bool PlayerList::isFriendRecord(const PlayerRecord& r) const
{
    return isFriend(lists_, r.name);
}

QString PlayerList::friendMark(const PlayerRecord& r) const
{
    return isFriendRecord(r) ? kFriendMark : kNoFriendMark;
}

int PlayerList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PlayerList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PlayerList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PlayerRecord& r = recordOfRow(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        switch (column) {
        case Name:
            return r.name;
        case Rating:
            return ratingDigits(r.rating);
        case Experience:
            return r.experience;
        case Friend:
            return friendMark(r);
        case Location:
            return r.location;
        case Client:
            return r.client;
        case Status:
            return statusText(r.status);
        case Host:
            return r.host;
        case StatusRating:
            return statusText(r.status) + ratingDigits(r.rating);
        default:
            return {};
        }
    }
    if (role == Qt::DecorationRole) {
        if (column == StatusIcon) {
            switch (r.status) {
            case PlayerStatus::Ready:
                return playerPicture(PlayerPicture::Ready);
            case PlayerStatus::Playing:
                return playerPicture(PlayerPicture::Playing);
            case PlayerStatus::Idle:
                return playerPicture(PlayerPicture::Idle);
            }
        }
        if (column == Rating)
            return playerPicture(ratingBand(r.rating));
        if (column == Friend && isFriendRecord(r))
            return playerPicture(PlayerPicture::Friend);
        return {};
    }
    if (role == Qt::AccessibleTextRole) {
        if (column == StatusIcon)
            return statusText(r.status);
        if (column == Friend)
            return isFriendRecord(r) ? kIsFriend : kIsNoFriend;
        return {};
    }
    if (role == Qt::TextAlignmentRole)
        return alignmentOf(column);
    return {};
}

QVariant PlayerList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(kHeaders[section]);
    if (role == Qt::AccessibleTextRole && section == StatusIcon)
        return kStatusIconHeader;
    if (role == Qt::TextAlignmentRole)
        return alignmentOf(section);
    return {};
}
