/*
 * Tests PlayerList, the model that keeps a PlayerRecord for every player seen in a who line and a
 * row for each one shown, and PlayerSort, the proxy the grids read through. ListFixture builds a
 * list over KnownPlayers and Settings with a location callback that records each host it is asked
 * about and answers "aruba" for hosts starting "1.". The tests drive the list with applyWho and
 * logout and read cells, row texts and signals. Records outlive rows: logout, remove-mode lines
 * and gagging drop the row while find still answers. HeldBurst checks that lines applied between
 * holdViews(true) and holdViews(false) end with the same rows, order and counts as lines applied
 * one by one.
 */
#include "lobby/known_players.h"
#include "lobby/player_icons.h"
#include "lobby/player_list.h"
#include "lobby/player_sort.h"
#include "base/settings.h"
#include "lobby_fixtures.h"
#include "player_row_text.h"
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

PlayerRecord player(const char* name, int rating, PlayerStatus status = PlayerStatus::Idle,
                    const char* experience = "100", const char* host = "host.example.net",
                    const char* client = "-")
{
    // Defaults give an idle player with a host no rule locates and the client "-".
    return testPlayer(name, rating, status, experience, host, client);
}

struct ListFixture : ::testing::Test {
    KnownPlayers lists;
    Settings settings;
    QStringList located;
    PlayerList list{lists, settings, [this](const QString& host) {
                        located.append(host);
                        // Each call is recorded, so tests can check how often a player's host is
                        // located.
                        return host.startsWith(QLatin1String("1.")) ? QStringLiteral("aruba") : QString();
                    }};
    PlayerSort sort{list};

    // Reads display text straight from the model, in insertion order.
    QString cell(int row, int column) const { return list.data(list.index(row, column)).toString(); }
    // The names in the grids' order.
    QStringList shown() const
    {
        QStringList names;
        // Reads through the sort, so the names come in the grids' order.
        for (int row = 0; row < sort.rowCount(); ++row)
            names.append(sort.data(sort.index(row, PlayerList::Name)).toString());
        return names;
    }
    void befriend(QStringList names)
    {
        lists.friendsList = std::move(names);
        lists.friendsLoaded = true;
        // friendsChanged must follow the list change; without it rows keep their old friend mark.
        list.friendsChanged();
    }
};

TEST_F(ListFixture, FirstWhoLineMakesTheRecordAndItsRow)
{
    list.applyWho(player("alice", 1523, PlayerStatus::Ready, "2345", "1.2.3.4", "JavaFibs2003"));
    ASSERT_EQ(list.rowCount(), 1);
    // The status-icon column has no text, "*" marks a non-friend, the client "JavaFibs2003" is
    // shown as "JavaFibs", and the last column joins status and rating: "Ready" plus 1523.
    const QStringList expected{"", "alice", "1523", "2345", "*", "aruba", "JavaFibs", "Ready", "1.2.3.4", "Ready1523"};
    for (int column = 0; column < PlayerList::ColumnCount; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(cell(0, column), expected[column]);
    }
    // rowText joins seven fields with "~", leaving out the icon, host and last columns.
    EXPECT_EQ(rowText(list.playerRow(0)), QStringLiteral("alice~1523~2345~*~aruba~JavaFibs~Ready"));
    EXPECT_EQ(list.find(QStringLiteral("alice"))->client, QStringLiteral("JavaFibs"));
}

TEST_F(ListFixture, PlayerWithoutLocationShowsADashAndKeepsEveryField)
{
    list.applyWho(player("bob", 1400, PlayerStatus::Idle, "10", "fibs.example.com", "x"));
    // An empty answer from the callback is shown as " - ".
    EXPECT_EQ(cell(0, PlayerList::Location), QStringLiteral(" - "));
    EXPECT_EQ(rowText(list.playerRow(0)), QStringLiteral("bob~1400~10~*~ - ~x~Idle"));
}

TEST_F(ListFixture, LaterWhoLineUpdatesTheRecordAndKeepsHostLocationAndClient)
{
    list.applyWho(player("alice", 1523, PlayerStatus::Ready, "100", "1.2.3.4", "first"));
    list.applyWho(player("bob", 1600));
    PlayerRecord later = player("alice", 1530, PlayerStatus::Playing, "105", "9.9.9.9", "second");
    list.applyWho(later);
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(cell(1, PlayerList::Name), QStringLiteral("alice"));   // taken out, put in at the end
    EXPECT_EQ(cell(1, PlayerList::Rating), QStringLiteral("1530"));
    EXPECT_EQ(cell(1, PlayerList::Status), QStringLiteral("Playing"));
    EXPECT_EQ(cell(1, PlayerList::Host), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(cell(1, PlayerList::Client), QStringLiteral("first"));
    EXPECT_EQ(located, (QStringList{"1.2.3.4", "host.example.net"}));  // once per player
}

TEST_F(ListFixture, LogoutRemovesTheRowsAndKeepsTheRecord)
{
    QSignalSpy counts(&list, &PlayerList::countsChanged);
    list.applyWho(player("alice", 1500));
    // Names are case-sensitive, so "Alice" is a second player.
    list.applyWho(player("Alice", 1500));   // another player: names keep their case
    list.logout(QStringLiteral("alice"));
    // Logging out an unknown name changes no rows.
    list.logout(QStringLiteral("nobody"));
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_EQ(cell(0, PlayerList::Name), QStringLiteral("Alice"));
    EXPECT_NE(list.find(QStringLiteral("alice")), nullptr);
    // The spy expects four signals from these four calls.
    EXPECT_EQ(counts.count(), 4);
    // He comes back with his next who line.
    list.applyWho(player("alice", 1510));
    EXPECT_EQ(list.rowCount(), 2);
}

TEST_F(ListFixture, WhoLineInRemoveModeTakesTheRowOut)
{
    list.applyWho(player("alice", 1500));
    // A false second argument means remove mode: the row goes, the record stays.
    list.applyWho(player("alice", 1500), false);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_NE(list.find(QStringLiteral("alice")), nullptr);
}

TEST_F(ListFixture, GaggedPlayersGetNoRowWhileTheSettingIsOn)
{
    lists.gagList = QStringList{QStringLiteral("spammer")};
    settings.prfGagged = true;
    // The gag list holds "spammer" but "Spammer" is gagged, so gag matching ignores case, unlike
    // player names.
    list.applyWho(player("Spammer", 1500, PlayerStatus::Ready));
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_NE(list.find(QStringLiteral("Spammer")), nullptr);
    // A gagged player does not count as ready either.
    EXPECT_EQ(list.readyCount(), 0);
    settings.prfGagged = false;
    list.applyWho(player("Spammer", 1500, PlayerStatus::Ready));
    EXPECT_EQ(list.rowCount(), 1);
}

TEST_F(ListFixture, FriendMarkFollowsTheFriendsListAtOnce)
{
    list.applyWho(player("alice", 1500));
    list.applyWho(player("bob", 1500));
    befriend({QStringLiteral("bob")});
    // The Friend cell's text is "0" for a friend and "*" for anyone else; only friends get an
    // icon.
    EXPECT_EQ(cell(0, PlayerList::Friend), QStringLiteral("*"));
    EXPECT_EQ(cell(1, PlayerList::Friend), QStringLiteral("0"));
    EXPECT_FALSE(list.data(list.index(1, PlayerList::Friend), Qt::DecorationRole).value<QIcon>().isNull());
    list.applyWho(player("bob", 1510));   // still a friend after his next who line
    EXPECT_EQ(cell(1, PlayerList::Friend), QStringLiteral("0"));
    befriend({});
    // An empty friends list clears the mark on the existing row at once.
    EXPECT_EQ(cell(1, PlayerList::Friend), QStringLiteral("*"));
    EXPECT_TRUE(list.data(list.index(1, PlayerList::Friend), Qt::DecorationRole).value<QIcon>().isNull());
}

TEST(RatingBands, FollowTheRatingsValue)
{
    const struct {
        int rating;
        int band;
    } cases[] = {{0, 1},    {160, 1},  {988, 1},  {1499, 1}, {1500, 2}, {1599, 2}, {1600, 3}, {1700, 4},
                 {1799, 4}, {1800, 5}, {1899, 5}, {1900, 6}, {2000, 6}, {2299, 6}, {2300, 1}, {2500, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rating);
        EXPECT_EQ(ratingBand(c.rating), c.band);
    }
}

TEST_F(ListFixture, StatusAndRatingCellsCarryTheirPictures)
{
    list.applyWho(player("a", 1950, PlayerStatus::Ready));
    list.applyWho(player("b", 1650, PlayerStatus::Playing));
    list.applyWho(player("c", 988, PlayerStatus::Idle));
    const struct {
        int row;
        int status;
        int band;
    } cases[] = {{0, 8, 6}, {1, 7, 3}, {2, 9, 1}};
    auto pictureOf = [this](int row, int column) {
        // QIcon has no equality, so each icon is rendered to a 16-pixel image and the images are
        // compared.
        return list.data(list.index(row, column), Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(pictureOf(c.row, PlayerList::StatusIcon), playerPicture(c.status).pixmap(16).toImage());
        EXPECT_EQ(pictureOf(c.row, PlayerList::Rating), playerPicture(c.band).pixmap(16).toImage());
    }
    // The rating cell keeps its number as text alongside the picture.
    EXPECT_EQ(cell(2, PlayerList::Rating), QStringLiteral("988"));
}

// A fixed set of players, sorted by every column.
struct SortFixture : ListFixture {
    void SetUp() override
    {
        list.applyWho(player("carol", 1700, PlayerStatus::Ready, "300", "80.1.1.1", "MacFibs"));
        list.applyWho(player("Bob", 988, PlayerStatus::Playing, "4000", "1.1.1.1", "JavaFibs"));
        list.applyWho(player("alice", 2000, PlayerStatus::Idle, "90", "zeta.example.net", "BGOnline"));
        list.applyWho(player("dave", 1600, PlayerStatus::Ready, "1200", "ab.example.net", "-"));
        list.applyWho(player("erin", 2000, PlayerStatus::Playing, "90", "200.1.1.1", "gnubg"));
        // Two players share 2000 rating and 90 experience so ties show their order; Bob and dave
        // are friends.
        befriend({QStringLiteral("dave"), QStringLiteral("Bob")});
    }
};

TEST_F(SortFixture, EveryColumnHasItsOrder)
{
    const struct {
        int column;
        QStringList order;
        PlayerSort::Kept kept;
    } cases[] = {
        {PlayerList::Name, {"alice", "Bob", "carol", "dave", "erin"}, PlayerSort::Kept::Name},
        {PlayerList::Rating, {"alice", "erin", "carol", "dave", "Bob"}, PlayerSort::Kept::Rating},
        {PlayerList::Experience, {"Bob", "dave", "carol", "alice", "erin"}, PlayerSort::Kept::None},
        {PlayerList::Friend, {"Bob", "dave", "alice", "carol", "erin"}, PlayerSort::Kept::Friend},
        // Location: "aruba" for the 1.x hosts, " - " for the others; descending text.
        {PlayerList::Location, {"Bob", "alice", "carol", "dave", "erin"}, PlayerSort::Kept::None},
        {PlayerList::Client, {"carol", "Bob", "erin", "alice", "dave"}, PlayerSort::Kept::None},
        {PlayerList::Status, {"carol", "dave", "erin", "Bob", "alice"}, PlayerSort::Kept::Ready},
        {PlayerList::Host, {"alice", "dave", "carol", "erin", "Bob"}, PlayerSort::Kept::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        sort.sortByColumn(c.column);
        EXPECT_EQ(shown(), c.order);
        // kept says which order later rows are placed by; None means later rows are not sorted in.
        EXPECT_EQ(sort.kept(), c.kept);
    }
}

TEST_F(SortFixture, StatusIconColumnChangesNothing)
{
    sort.sortByColumn(PlayerList::Rating);
    const QStringList before = shown();
    sort.sortByColumn(PlayerList::StatusIcon);
    EXPECT_EQ(shown(), before);
    // The status-icon click leaves both the order and the kept order alone.
    EXPECT_EQ(sort.kept(), PlayerSort::Kept::Rating);
}

TEST_F(SortFixture, NewReadyPlayerStandsAmongTheReadyByRating)
{
    sort.sortByColumn(PlayerList::Status);
    list.applyWho(player("fred", 1650, PlayerStatus::Ready));
    // fred, at 1650 and Ready, goes between carol at 1700 and dave at 1600.
    EXPECT_EQ(shown(), (QStringList{"carol", "fred", "dave", "erin", "Bob", "alice"}));
}

TEST_F(SortFixture, RatingsSortAsNumbers)
{
    // "988" above "1600" as text; as numbers it is last.
    sort.sortByColumn(PlayerList::Rating);
    list.applyWho(player("gina", 999));
    list.applyWho(player("hank", 1000));
    EXPECT_EQ(shown().mid(4), (QStringList{"hank", "gina", "Bob"}));
}

// Experience order is not kept, so zoe comes last despite 99999, and carol's update moves her row
// to the end.
TEST_F(SortFixture, AfterAnExperienceClickLaterRowsComeLastInTheirOrder)
{
    sort.sortByColumn(PlayerList::Experience);
    list.applyWho(player("zoe", 1500, PlayerStatus::Idle, "99999"));
    list.applyWho(player("carol", 1710, PlayerStatus::Ready, "301"));   // an update comes last too
    EXPECT_EQ(shown(), (QStringList{"Bob", "dave", "alice", "erin", "zoe", "carol"}));
}


// A burst of lines while the views are held: what the grids show at its end, and the
// counters, are those of the same lines told one by one, and the views hear of a big
// burst once.
struct HeldBurst : ::testing::Test {
    KnownPlayers lists;
    Settings settings;
    struct Grid {
        Grid(const KnownPlayers& lists, const Settings& settings, int sortColumn)
            : list(lists, settings, [](const QString&) { return QString(); })
        {
            if (sortColumn >= 0)
                sort.sortByColumn(sortColumn);
        }
        PlayerList list;
        // Declared after list, so list exists when the sort is built on it.
        PlayerSort sort{list};
        QStringList shown() const
        {
            QStringList names;
            for (int row = 0; row < sort.rowCount(); ++row)
                names.append(sort.data(sort.index(row, PlayerList::Name)).toString());
            return names;
        }
        int readyRows() const
        {
            int ready = 0;
            for (int row = 0; row < list.rowCount(); ++row)
                ready += list.recordOfRow(row).status == PlayerStatus::Ready ? 1 : 0;
            return ready;
        }
    };
};

PlayerRecord numbered(int i, int round)
{
    const QByteArray name = "p" + QByteArray::number(i);
    // Ratings run from 1400 to 2099 and the status cycles through PlayerStatus(0) to (2), both
    // shifting with round. Worked: i = 2, round = 1 gives 1400 + (74 + 53) % 700 = 1527 and
    // PlayerStatus(0).
    return testPlayer(name.constData(), 1400 + (i * 37 + round * 53) % 700, PlayerStatus((i + round) % 3));
}

// New players, updates, logouts, remove-mode lines, a gagged player and a stranger's logout.
void playScript(PlayerList& list, int players)
{
    for (int i = 0; i < players; ++i)
        list.applyWho(numbered(i, 0));
    for (int i = 0; i < players; i += 3)
        list.applyWho(numbered(i, 1));
    for (int i = 1; i < players; i += 4)
        list.logout(numbered(i, 0).name);
    for (int i = 2; i < players; i += 7)
        list.applyWho(numbered(i, 2), false);
    for (int i = 1; i < players; i += 8)
        list.applyWho(numbered(i, 3));
    list.applyWho(testPlayer("spammer", 1800, PlayerStatus::Ready));
    list.logout(QStringLiteral("nobody"));
}

TEST_F(HeldBurst, EndsAsTheSameLinesToldOneByOne)
{
    settings.prfGagged = true;
    // "Spammer" on the list gags the script's "spammer", since gag matching ignores case.
    lists.gagList = {"Spammer"};
    const struct {
        const char* what;
        int sortColumn;    // -1: never sorted
        int players;
        bool toldOnce;     // the views hear of the burst in one go
    } cases[] = {
        {"unsorted, a big burst", -1, 300, true},
        {"by rating, a big burst", PlayerList::Rating, 300, true},
        {"by status, a big burst", PlayerList::Status, 300, true},
        {"in the order of an experience click, a big burst", PlayerList::Experience, 300, true},
        {"by rating, a small burst", PlayerList::Rating, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Grid oneByOne{lists, settings, c.sortColumn};
        Grid held{lists, settings, c.sortColumn};
        // A list the burst changes, not an empty one.
        for (int i = 0; i < c.players; i += 2) {
            oneByOne.list.applyWho(numbered(i, 5));
            held.list.applyWho(numbered(i, 5));
        }
        // The spies watch only the held list, so they count just what the held burst sends.
        QSignalSpy counts(&held.list, &PlayerList::countsChanged);
        QSignalSpy resets(&held.list, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&held.list, &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(&held.list, &QAbstractItemModel::rowsRemoved);

        playScript(oneByOne.list, c.players);
        held.list.holdViews(true);
        playScript(held.list, c.players);
        // No countsChanged while the views are held.
        EXPECT_EQ(counts.count(), 0);
        held.list.holdViews(false);

        EXPECT_EQ(held.shown(), oneByOne.shown());
        EXPECT_EQ(held.list.rowCount(), oneByOne.list.rowCount());
        EXPECT_EQ(held.list.readyCount(), oneByOne.list.readyCount());
        EXPECT_EQ(held.list.readyCount(), held.readyRows());
        // Releasing sends the counts once.
        EXPECT_EQ(counts.count(), 1);
        if (c.toldOnce) {
            // Only the big bursts must reach the views as a single reset, insert or removal; the
            // two-player burst is not held to that.
            EXPECT_EQ(resets.count() + inserts.count() + removals.count(), 1);
        }
        // The gagged player never gets a row, held or not.
        EXPECT_FALSE(held.shown().contains("spammer"));
    }
}

TEST_F(HeldBurst, AFloodOfWhoLinesAndLogoutsEndsExact)
{
    // 10,000 who lines and 5,000 logouts in one burst muted the window for seconds.
    Grid g{lists, settings, PlayerList::Rating};
    constexpr int kPlayers = 10000;
    g.list.holdViews(true);
    for (int i = 0; i < kPlayers; ++i)
        g.list.applyWho(numbered(i, 0));
    for (int i = 0; i < kPlayers; i += 2)
        g.list.logout(numbered(i, 0).name);
    g.list.holdViews(false);

    std::vector<PlayerRecord> left;
    for (int i = 1; i < kPlayers; i += 2)
        left.push_back(numbered(i, 0));
    std::sort(left.begin(), left.end(), [](const PlayerRecord& a, const PlayerRecord& b) {
        // The expected order is rating, highest first, then name ignoring case; only the
        // odd-numbered players are left.
        return a.rating != b.rating ? a.rating > b.rating : a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    QStringList expected;
    int ready = 0;
    for (const PlayerRecord& r : left) {
        expected.append(r.name);
        ready += r.status == PlayerStatus::Ready ? 1 : 0;
    }
    EXPECT_EQ(g.shown(), expected);
    EXPECT_EQ(g.list.rowCount(), kPlayers / 2);
    EXPECT_EQ(g.list.readyCount(), ready);
    EXPECT_EQ(g.readyRows(), ready);
}

TEST_F(HeldBurst, AWaitInsideTheBurstShowsWhatCameSoFar)
{
    // A pause inside the burst (a roll shown) runs the event loop: the grids catch up,
    // within half a second.
    Grid g{lists, settings, PlayerList::Rating};
    QSignalSpy counts(&g.list, &PlayerList::countsChanged);
    g.list.holdViews(true);
    g.list.applyWho(numbered(1, 0));
    // While held, the record exists at once but the row does not.
    EXPECT_EQ(g.list.rowCount(), 0);
    EXPECT_TRUE(g.list.find(QStringLiteral("p1")));   // the record answers at once
    // The wait runs the event loop, which shows the rows held so far and sends the counts once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.list.rowCount() == 1; }, 5000));
    EXPECT_EQ(g.shown(), QStringList{"p1"});
    EXPECT_EQ(counts.count(), 1);
    g.list.applyWho(numbered(2, 0));
    g.list.holdViews(false);
    // Releasing shows the remaining row at once, without waiting for the event loop.
    EXPECT_EQ(g.list.rowCount(), 2);
    EXPECT_EQ(counts.count(), 2);
}

} // namespace
