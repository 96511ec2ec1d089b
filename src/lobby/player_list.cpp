#include "lobby/player_list.h"
#include "base/settings.h"
#include "lobby/known_players.h"
#include "lobby/player_icons.h"
#include <algorithm>
#include <utility>

namespace {

const char* const kHeaders[PlayerList::ColumnCount] = {"",       "Name",   "Rating", "Experience", "Friend",
                                                       "Location", "Client", "Status", "Host",       "statusRating"};
const QString kFriendMark = QStringLiteral("0");
const QString kNoFriendMark = QStringLiteral("*");
// What a screen reader says for the cells that show a picture or a mark.
const QString kStatusIconHeader = QStringLiteral("Status icon");
const QString kIsFriend = QStringLiteral("Friend");
const QString kIsNoFriend = QStringLiteral("Not a friend");
// Up to this many changed rows, or a sixteenth of the list, the views are told row by
// row; a larger burst costs one new list and one sort instead of a search per row. A
// row told alone costs a pass over the list, so never more rows than make about this
// many steps are told one by one.
constexpr std::size_t kFewChanges = 32;
constexpr std::size_t kShareOfList = 16;
constexpr std::size_t kRowByRowSteps = 1000000;
// While the views are held, the changes are told at most this often: a burst told in
// the event loop's turns reaches the grids a few times a second, not once a turn.
constexpr int kHeldTellMs = 500;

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
    tellTimer_.setSingleShot(true);
    tellTimer_.setInterval(kHeldTellMs);
    connect(&tellTimer_, &QTimer::timeout, this, &PlayerList::tellViews);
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
        places_.emplace_back();
        byName_.insert(fresh.name, record);
    } else {
        PlayerRecord& known = records_[record];
        known.opponent = fresh.opponent;
        known.rating = fresh.rating;
        known.experience = fresh.experience;
        setStatus(record, fresh.status);
        // His row is taken out, and put in again as the newest.
        show(record, false);
    }
    show(record, add && !(settings_.prfGagged && isGagged(lists_, fresh.name)));
    changed();
}

void PlayerList::logout(const QString& name)
{
    if (const int record = byName_.value(name, -1); record >= 0)
        show(record, false);
    changed();
}

void PlayerList::clearRows()
{
    tellViews();
    for (std::size_t record = 0; record < places_.size(); ++record)
        show(static_cast<int>(record), false);
    changed_.clear();
    for (Place& place : places_)
        place.changed = false;
    if (!rows_.empty()) {
        beginResetModel();
        rows_.clear();
        endResetModel();
    }
    emit countsChanged();
}

void PlayerList::setReadyRowsAside()
{
    // The rows as the grids show them, the held changes included.
    tellViews();
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        Place& place = places_[rows_[row].record];
        if (records_[rows_[row].record].status != PlayerStatus::Ready || place.setAside)
            continue;
        place.setAside = true;
        const int at = static_cast<int>(row);
        emit dataChanged(index(at, 0), index(at, ColumnCount - 1));
    }
}

void PlayerList::friendsChanged()
{
    tellViews();
    if (!rows_.empty())
        emit dataChanged(index(0, Friend), index(rowCount() - 1, Friend));
    emit countsChanged();
}

void PlayerList::holdViews(bool held)
{
    holds_ = std::max(0, holds_ + (held ? 1 : -1));
    if (holds_ == 0)
        tellViews();
}

void PlayerList::show(int record, bool shown)
{
    Place& place = places_[record];
    if (place.shown == shown && !shown)
        return;
    // Whatever the server tells of him next brings his row back into the main grid.
    place.setAside = false;
    const int ready = records_[record].status == PlayerStatus::Ready ? 1 : 0;
    if (place.shown) {
        --shownCount_;
        readyCount_ -= ready;
    }
    place.shown = shown;
    if (shown) {
        place.sequence = nextSequence_++;
        ++shownCount_;
        readyCount_ += ready;
    }
    markChanged(record);
}

void PlayerList::setStatus(int record, PlayerStatus status)
{
    PlayerStatus& now = records_[record].status;
    if (places_[record].shown)
        readyCount_ += (status == PlayerStatus::Ready ? 1 : 0) - (now == PlayerStatus::Ready ? 1 : 0);
    now = status;
}

void PlayerList::markChanged(int record)
{
    if (!std::exchange(places_[record].changed, true))
        changed_.push_back(record);
}

void PlayerList::changed()
{
    countsDue_ = true;
    if (holds_ == 0)
        tellViews();
    else if (!tellTimer_.isActive())
        tellTimer_.start();
}

void PlayerList::tellViews()
{
    tellTimer_.stop();
    if (!changed_.empty()) {
        // The changed rows go, and those still shown come back at the end, newest last.
        std::vector<Row> back;
        for (const int record : changed_) {
            places_[record].changed = false;
            if (places_[record].shown)
                back.push_back({record, places_[record].sequence});
        }
        std::sort(back.begin(), back.end(), [](const Row& a, const Row& b) { return a.sequence < b.sequence; });
        // A few changes are told row by row, so the views keep their place; a burst
        // is told as one new list, sorted once.
        const std::size_t changes = changed_.size();
        if (changes > kFewChanges
            && (changes * kShareOfList > rows_.size() || changes * rows_.size() > kRowByRowSteps)) {
            beginResetModel();
            std::erase_if(rows_, [this](const Row& row) {
                const Place& place = places_[row.record];
                return !place.shown || place.sequence != row.sequence;
            });
            rows_.insert(rows_.end(), back.begin(), back.end());
            endResetModel();
        } else {
            for (const int record : changed_) {
                const Place& place = places_[record];
                if (const int row = rowOf(record); row >= 0 && (!place.shown || place.sequence != rows_[row].sequence))
                    removeRow(row);
            }
            for (const Row& row : back) {
                if (rowOf(row.record) >= 0)
                    continue;
                const int at = static_cast<int>(rows_.size());
                beginInsertRows({}, at, at);
                rows_.push_back(row);
                endInsertRows();
            }
        }
        changed_.clear();
    }
    if (std::exchange(countsDue_, false))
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

PlayerRow PlayerList::playerRow(int row) const
{
    return rowFacts(recordOfRow(row));
}

std::optional<PlayerRow> PlayerList::playerRowOf(const QString& name) const
{
    const int record = byName_.value(name, -1);
    if (record < 0 || !places_[record].shown)
        return std::nullopt;
    return rowFacts(records_[record]);
}

PlayerRow PlayerList::rowFacts(const PlayerRecord& r) const
{
    return {r.name, ratingDigits(r.rating), r.experience, isFriendRecord(r), r.location, r.client, r.status};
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
