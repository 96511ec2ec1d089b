#include "lobby/player_panel.h"
#include "base/error_text.h"
#include "base/reporter.h"
#include "base/server_link.h"
#include "base/settings.h"
#include "base/server_pane_ui.h"
#include "game/match.h"
#include "lobby/known_players.h"
#include "lobby/player_grid.h"
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString kWhoReady = QStringLiteral("who ready");
// The server's ready players answer "who ready" within this time.
constexpr int kRefreshWaitMs = 1200;

const QString kIgnoreQuestion = QStringLiteral("Do you want to ignore (");
const QString kIgnoreQuestionEnd = QStringLiteral(") ?");
const QString kIgnoreTitle = QStringLiteral("Filter out noise");
const QString kAddPrompt = QStringLiteral("Enter a name to add to the buddy list");
const QString kAddPromptTitle = QStringLiteral("Buddy List");
const QString kAddQuestion = QStringLiteral("Do you want to add (");
const QString kAddQuestionEnd = QStringLiteral(" to your Buddy list");
const QString kAddTitle = QStringLiteral("Add to Buddy List");
const QString kRemoveQuestion = QStringLiteral("Do you want to remove  (");
const QString kRemoveQuestionEnd = QStringLiteral(" from you Buddy list");
const QString kRemoveTitle = QStringLiteral("Remove from List");
const QString kClosing = QStringLiteral(") ");

} // namespace

PlayerRecord playerRecordOf(const WhoRecord& who)
{
    PlayerRecord r;
    r.name = who.name;
    r.opponent = who.opponent;
    r.rating = static_cast<int>(std::floor(who.rating + 0.5));
    r.experience = QString::number(who.experience);
    r.host = who.host;
    r.client = who.client;
    r.email = who.email;
    r.status = who.opponent != QLatin1String("-") ? PlayerStatus::Playing
             : who.ready                          ? PlayerStatus::Ready
                                                  : PlayerStatus::Idle;
    return r;
}

PlayerPanel::PlayerPanel(PlayerPanelParts parts, QObject* parent)
    : QObject(parent)
    , parts_(std::move(parts))
    , locations_(parts_.locationTable, [this](const QString& text) { parts_.terminal.showTerminal(text); })
    , list_(parts_.lists, parts_.settings, [this](const QString& host) { return locations_.getIpLocation(host); })
    , sort_(list_)
{
    connect(&list_, &PlayerList::countsChanged, this, &PlayerPanel::emitCounts);
}

PlayerPanel::~PlayerPanel()
{
    for (const QPointer<PlayerGrid>& grid : std::as_const(grids_))
        delete grid.data();
}

PlayerGrid* PlayerPanel::addGrid(QWidget* host, PlayerView::Rows rows)
{
    auto* grid = new PlayerGrid(sort_, list_, rows, host);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    connect(grid, &PlayerGrid::headerClicked, this, &PlayerPanel::sortByColumn);
    connect(grid, &PlayerGrid::playerDoubleClicked, this, &PlayerPanel::doubleClickRow);
    connect(grid, &PlayerGrid::playerMenuAsked, this, [this](int row, const QPoint& at) {
        rightPressRow(row);
        emit playerPicked(at);
    });
    grids_.append(grid);
    return grid;
}

void PlayerPanel::addPlayer(const WhoRecord& who)
{
    if (!who.complete || who.name.isEmpty()) {
        parts_.terminal.showTerminal(who.line);
        return;
    }
    whoLine(playerRecordOf(who));
}

void PlayerPanel::removePlayer(const Logout& logout)
{
    // Whatever the server's words, a logout with a name takes that player's rows.
    if (!logout.name.isEmpty())
        this->logout(logout.name);
}

void PlayerPanel::whoLine(const PlayerRecord& fresh, bool add)
{
    // A new row asks the friends list loaded at the first complete who list for its
    // mark; the file is read again only by the Friends command, or at the next start.
    list_.applyWho(fresh, add);
    if (add && fresh.status == PlayerStatus::Ready)
        emit playerReady(fresh.name);
}

void PlayerPanel::logout(const QString& name)
{
    list_.logout(name);
}

void PlayerPanel::firstWhoListLoaded()
{
    list_.tellViews();
    sort_.sortByColumn(PlayerList::Rating);
    loadFriendsList(parts_.lists, parts_.dataFolder);
    list_.friendsChanged();
}

void PlayerPanel::sortByColumn(int column)
{
    list_.tellViews();
    sort_.sortByColumn(column);
}

void PlayerPanel::doubleClickRow(int listRow)
{
    if (listRow >= 0 && listRow < list_.rowCount() && parts_.openInvitation)
        parts_.openInvitation(list_.playerRow(listRow));
}

void PlayerPanel::rightPressRow(int listRow)
{
    if (listRow < 0 || listRow >= list_.rowCount())
        return;
    const QString name = list_.recordOfRow(listRow).name;
    picked_ = {name, list_.playerRow(listRow), true};
    parts_.game.invitation({InvitationStep::Kind::PlayerPicked, name, std::nullopt});
}

void PlayerPanel::pickPlayer(const QString& name)
{
    picked_ = {name, list_.playerRowOf(name), false};
}

std::optional<PlayerRecord> PlayerPanel::findPlayer(const QString& name) const
{
    if (const PlayerRecord* record = list_.find(name))
        return *record;
    return std::nullopt;
}

int PlayerPanel::friends() const
{
    return parts_.lists.friendsLoaded ? static_cast<int>(parts_.lists.friendsList.nameCount()) : 0;
}

void PlayerPanel::emitCounts()
{
    emit countsChanged(total(), ready(), friends());
}

void PlayerPanel::reloadFriends()
{
    parts_.lists.friendsList.clear();
    parts_.lists.friendsLoaded = false;
    loadFriendsList(parts_.lists, parts_.dataFolder);
    list_.friendsChanged();
}

void PlayerPanel::ignore()
{
    const QString name = picked_.whoSelected;
    // Nobody picked: a line naming nobody would gag every nameless line.
    if (name.isEmpty())
        return;
    if (!parts_.reporter.ask(kIgnoreQuestion + name + kIgnoreQuestionEnd, kIgnoreTitle))
        return;
    if (const QString failure = addGagged(parts_.lists, parts_.dataFolder, name); !failure.isEmpty()) {
        // The list has him: he is ignored while the file waits.
        parts_.terminal.showTerminal(errorIn(QStringLiteral("mnuIgnore_Click"), failure) + QLatin1Char(' ') + kListChangeKept);
        return;
    }
    loadGagList(parts_.lists, parts_.dataFolder);
}

void PlayerPanel::addOrRemoveFriend()
{
    loadFriendsList(parts_.lists, parts_.dataFolder);
    bool isFriend = false;
    if (!picked_.whoSelected.isEmpty()) {
        isFriend = parts_.lists.friendsList.contains(picked_.whoSelected.trimmed());
    } else if (parts_.askText) {
        // A typed name is added, whether or not it is listed already.
        if (const QString typed = parts_.askText(kAddPrompt, kAddPromptTitle); !typed.isEmpty())
            picked_.whoSelected = typed;
    }
    const QString name = picked_.whoSelected;
    if (name.trimmed().isEmpty())
        return;
    QString failure;
    if (!isFriend) {
        if (!parts_.reporter.ask(kAddQuestion + name + kClosing + kAddQuestionEnd, kAddTitle))
            return;
        failure = addFriend(parts_.lists, parts_.dataFolder, name.trimmed());
    } else {
        if (!parts_.reporter.ask(kRemoveQuestion + name + kClosing + kRemoveQuestionEnd, kRemoveTitle))
            return;
        failure = removeFriend(parts_.lists, parts_.dataFolder, name.trimmed());
    }
    picked_.whoSelected.clear();
    if (!failure.isEmpty()) {
        // The file still holds the list before the change: the list itself is marked.
        parts_.terminal.showTerminal(errorIn(QStringLiteral("mnuListAddBuddy_Click"), failure) + QLatin1Char(' ') +
                                 kListChangeKept);
        list_.friendsChanged();
        return;
    }
    reloadFriends();
}

void PlayerPanel::refresh()
{
    if (!parts_.server.isOnline())
        return;
    list_.setReadyRowsAside();
    parts_.server.sendLine(kWhoReady);
    // The server's answers put the ready players back meanwhile.
    QTimer::singleShot(kRefreshWaitMs, this, [this] {
        if (parts_.showPlayerViews)
            parts_.showPlayerViews();
    });
}
