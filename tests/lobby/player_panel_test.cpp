/*
 * Tests the player panel: who lines and logouts feeding the player list and its counters, the
 * friends and gag files read and rewritten behind a Yes/No question, a full disk refusing those
 * saves, Refresh asking the server for the ready players, and two grids showing the list.
 * PanelFixture builds one panel on PanelParts, whose reporter queues answers, whose terminal keeps
 * the lines shown, and whose files live in one directory. GridFixture adds a main grid and a
 * full-screen grid, shown offscreen, so mouse presses and keys reach real views. Most tests pick a
 * player first, then queue an answer, then run the command.
 */
#include "lobby/known_players.h"
#include "lobby/player_grid.h"
#include "lobby/player_panel.h"
#include "lobby_fixtures.h"
#include "lobby_test_fakes.h"
#include "session/server_line.h"
#include "support/file_size_limit.h"
#include "support/recording_reporter.h"
#include "support/qt_print.h"
#include "player_row_text.h"
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Thin wrapper over testPlayer, so that most rows are Idle unless a test names another status.
PlayerRecord player(const char* name, int rating, PlayerStatus status = PlayerStatus::Idle)
{
    return testPlayer(name, rating, status);
}

// The three lambdas capture this and use members declared above panel, so those members exist
// before the panel does. The panel sends double-click invitations to the first lambda, asks the
// second for a typed name, and reports a shown view to the third.
struct PanelFixture : ::testing::Test, PanelParts {
    // Each invitation's row, as rowText writes it.
    QStringList invitations;
    // What the name prompt returns; an empty string acts as Cancel.
    QString typed;
    // Counts the views shown through the third callback.
    int viewsShown = 0;
    PlayerPanel panel{doors([this](const PlayerRow& row) { invitations.append(rowText(row)); },
                            [this](const QString&, const QString&) { return typed; }, [this] { ++viewsShown; })};

    // The server pane's line for a list change the full disk refused.
    QString toldKept(const char* procedure, const char* file) const
    {
        // Built as the panel builds it, with the native path, so that the test compares it as the
        // terminal shows it; for example, "Error in mnuIgnore_Click Cannot save <path of
        // gaglist.txt>: File too large ", then kListChangeKept.
        return QStringLiteral("Error in %1 Cannot save %2: File too large ")
                   .arg(QLatin1String(procedure), QDir::toNativeSeparators(path(file))) +
               kListChangeKept;
    }
    // The player picks him and says Yes to the command while the disk has no room.
    void onAFullDisk(const char* name, void (PlayerPanel::*command)())
    {
        // The pick must come first, because the command asks about the picked player; the Yes must
        // be queued before the question is asked.
        pick(name);
        reporter.queueAnswer(true);
        // The limit lives only until this function returns, so a later command in the same test
        // finds room on the disk again.
        const FileSizeLimit full(0);
        (panel.*command)();
    }
    void pick(const char* name)
    {
        // Right-presses every row whose name matches exactly, with case counting; if no row
        // matches, nothing is picked.
        for (int row = 0; row < panel.list().rowCount(); ++row) {
            if (panel.list().recordOfRow(row).name == QLatin1String(name))
                panel.rightPressRow(row);
        }
    }
};

// countsChanged carries total, ready and friends, in that order.
TEST_F(PanelFixture, CountersFollowRowsReadyPlayersAndFriends)
{
    write("friends.txt", "alice\r\nbob\r\ncarol\r\n");
    QSignalSpy counts(&panel, &PlayerPanel::countsChanged);
    panel.whoLine(player("alice", 1500, PlayerStatus::Ready));
    panel.whoLine(player("dave", 1500, PlayerStatus::Ready));
    panel.whoLine(player("erin", 1500, PlayerStatus::Playing));
    // The friends count stays 0 until the first full who list is in, even though alice is already
    // a row.
    EXPECT_EQ(counts.last(), (QVariantList{3, 2, 0}));   // the friends list is not loaded yet
    panel.firstWhoListLoaded();
    // Friends counts the three names in the file, not the rows: bob and carol have no row, and
    // dave and erin are not in the file.
    EXPECT_EQ(counts.last(), (QVariantList{3, 2, 3}));
    // Row 0 is alice, the only friend here, marked "0".
    EXPECT_EQ(panel.list().data(panel.list().index(0, PlayerList::Friend)).toString(), QStringLiteral("0"));
    panel.logout(QStringLiteral("dave"));
    // dave was ready, so both total and ready drop by one.
    EXPECT_EQ(counts.last(), (QVariantList{2, 1, 3}));
}

TEST_F(PanelFixture, TheFriendsCounterCountsNamesNotLines)
{
    const struct {
        const char* what;
        QByteArray file;
        int friends;
    } cases[] = {
        {"three names", "alice\r\nbob\r\ncarol\r\n", 3},
        {"a blank line among them", "alice\r\n\r\nbob\r\n", 2},
        {"a name twice", "alice\r\nbob\r\nalice\r\n", 2},
        {"names that differ in case alone", "Alice\r\nalice\r\n", 2},
        {"only blank lines", "\r\n\r\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh KnownPlayers, so that each case loads the file again instead of keeping the
        // names of the case before.
        lists = KnownPlayers();
        write("friends.txt", c.file);
        panel.firstWhoListLoaded();
        // Blank lines are skipped, a repeated name counts once, and names that differ only in case
        // count as two.
        EXPECT_EQ(panel.friends(), c.friends);
    }
}

TEST_F(PanelFixture, AHugeFriendsFileCountsItsNamesAndMarksItsLastOne)
{
    // A million lines were counted as more friends than the file held names.
    QByteArray file;
    constexpr int kNames = 20000;
    for (int i = 0; i < kNames; ++i)
        file += "friend" + QByteArray::number(i) + "\r\n";
    // A trailing blank line, which must not count as a name.
    file += "\r\n";
    write("friends.txt", file);
    // friend19999 is the last name in the file, so marking him shows that the whole file was read.
    panel.whoLine(player("friend19999", 1500));
    panel.whoLine(player("stranger", 1500));
    panel.firstWhoListLoaded();
    EXPECT_EQ(panel.friends(), kNames);
    EXPECT_TRUE(isFriend(lists, QStringLiteral("friend0")));
    // The names match only with the same case, unlike the gag list.
    EXPECT_FALSE(isFriend(lists, QStringLiteral("Friend0")));
    // Field 3 of rowText is the friend mark.
    EXPECT_EQ(rowText(*panel.list().playerRowOf(QStringLiteral("friend19999"))).section(u'~', 3, 3), "0");
    EXPECT_EQ(rowText(*panel.list().playerRowOf(QStringLiteral("stranger"))).section(u'~', 3, 3), "*");
}

TEST_F(PanelFixture, MissingFriendsFileMarksNobody)
{
    panel.whoLine(player("alice", 1500));
    panel.firstWhoListLoaded();
    EXPECT_EQ(panel.friends(), 0);
    // With no file there is nothing to load, so the flag stays false.
    EXPECT_FALSE(lists.friendsLoaded);
}

// After the first complete who list, a new player's row takes its friend mark from the
// list loaded then: no row but his is repainted, and a friends file that was missing
// or empty is not read again for him.
TEST_F(PanelFixture, NewPlayersAfterTheFirstWhoListReadTheFriendsFileNoMore)
{
    const struct {
        const char* atStart;   // nullptr: no file
        const char* newFriendMark;
    } cases[] = {{nullptr, "*"}, {"", "*"}, {"bob\r\n", "0"}};
    // Cases: no file, an empty file, or a file that names bob already. Only the third leaves bob
    // marked, although after the first list bob is in every file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atStart ? c.atStart : "(no file)");
        // Each case starts from empty lists and a freshly written file, so the previous case's
        // friends cannot carry over.
        resetLists(lists);
        QFile::remove(path("friends.txt"));
        if (c.atStart)
            write("friends.txt", c.atStart);
        // A separate panel with no callbacks, which reads the file only when its own first who
        // list completes.
        PlayerPanel fresh{doors({}, {}, {})};
        // Builds a real who line, so the panel takes the same path as lines from the server.
        auto who = [&fresh](const QString& name) {
            fresh.addPlayer(WhoRecord::read(ServerLine(
                QStringLiteral("5 %1 - - 1 0 1523.45 2345 7 1765812345 1.0.0.9 JavaFibs2003 -").arg(name))));
        };
        who(QStringLiteral("alice"));
        fresh.firstWhoListLoaded();
        // Written by another program meanwhile.
        write("friends.txt", "bob\r\ncarol\r\n");
        // Counts repaints of existing rows. Each new player may insert a row, but no other row's
        // friend mark may change.
        QSignalSpy repaints(&fresh.list(), &QAbstractItemModel::dataChanged);
        for (int i = 0; i < 50; ++i)
            who(QStringLiteral("player%1").arg(i));
        who(QStringLiteral("bob"));
        EXPECT_EQ(repaints.count(), 0);
        const PlayerList& rows = fresh.list();
        // The last row is bob's, the player added last.
        EXPECT_EQ(rows.data(rows.index(rows.rowCount() - 1, PlayerList::Friend)).toString(),
                  QString::fromLatin1(c.newFriendMark));
    }
}

TEST_F(PanelFixture, IgnoreAsksAndAppendsThePickedPlayer)
{
    // The file has no final line ending; the append must add one before the new name.
    write("gaglist.txt", "loudmouth");
    panel.whoLine(player("Spammer", 1500));
    pick("Spammer");
    reporter.queueAnswer(true);
    panel.ignore();
    ASSERT_EQ(reporter.entries().size(), 1);
    // The question and its title name the picked player.
    EXPECT_EQ(reporter.entries()[0].text, QStringLiteral("Do you want to ignore (Spammer) ?"));
    EXPECT_EQ(reporter.entries()[0].title, QStringLiteral("Filter out noise"));
    EXPECT_EQ(read("gaglist.txt"), QByteArray("loudmouth\r\nSpammer\r\n"));
    // The gag check ignores case, so "SPAMMER" matches the appended "Spammer".
    EXPECT_TRUE(isGagged(lists, QStringLiteral("SPAMMER")));
    // No: nothing changes.
    reporter.queueAnswer(false);
    // Still picked, but this time the answer is No.
    panel.ignore();
    EXPECT_EQ(read("gaglist.txt"), QByteArray("loudmouth\r\nSpammer\r\n"));
}

TEST_F(PanelFixture, IgnoreWithNobodyPickedAsksNothing)
{
    panel.ignore();
    EXPECT_TRUE(reporter.entries().isEmpty());
    // No question is asked, and the gag file is never created.
    EXPECT_FALSE(QFile::exists(path("gaglist.txt")));
}

TEST_F(PanelFixture, AddingAPickedPlayerMarksHimAtOnce)
{
    write("friends.txt", "alice");
    panel.whoLine(player("bob", 1500));
    panel.firstWhoListLoaded();
    pick("bob");
    reporter.queueAnswer(true);
    panel.addOrRemoveFriend();
    // The question text has two spaces after the closing parenthesis.
    EXPECT_EQ(reporter.texts(), QStringList{QStringLiteral("Do you want to add (bob)  to your Buddy list")});
    EXPECT_EQ(reporter.entries()[0].title, QStringLiteral("Add to Buddy List"));
    // "alice" had no line ending, so the rewrite writes each name on its own CRLF line.
    EXPECT_EQ(read("friends.txt"), QByteArray("alice\r\nbob\r\n"));
    // Row 0 is bob's, marked at once without a new who line.
    EXPECT_EQ(panel.list().data(panel.list().index(0, PlayerList::Friend)).toString(), QStringLiteral("0"));
    EXPECT_EQ(panel.friends(), 2);
    // A finished command clears the pick.
    EXPECT_TRUE(panel.picked().whoSelected.isEmpty());
}

TEST_F(PanelFixture, RemovingAFriendDropsEveryLineOfHimAndHisMark)
{
    // bob appears twice in the file; both lines go, and only alice is left.
    write("friends.txt", "bob\r\nalice\r\nbob\r\n");
    panel.whoLine(player("bob", 1500));
    panel.firstWhoListLoaded();
    pick("bob");
    reporter.queueAnswer(true);
    panel.addOrRemoveFriend();
    // The remove question differs in wording and spacing from the add question.
    EXPECT_EQ(reporter.texts(), QStringList{QStringLiteral("Do you want to remove  (bob)  from you Buddy list")});
    EXPECT_EQ(reporter.entries()[0].title, QStringLiteral("Remove from List"));
    EXPECT_EQ(read("friends.txt"), QByteArray("alice\r\n"));
    EXPECT_EQ(panel.list().data(panel.list().index(0, PlayerList::Friend)).toString(), QStringLiteral("*"));
}

// The disk refuses the friends file: the player reads which file and that the change is
// kept; the friend is marked, and the next change, with room again, saves both.
TEST_F(PanelFixture, AFriendTheDiskRefusesIsMarkedToldAndSavedWithTheNextChange)
{
    write("friends.txt", "alice\r\n");
    panel.whoLine(player("bob", 1500));
    panel.whoLine(player("carol", 1500));
    panel.firstWhoListLoaded();
    onAFullDisk("bob", &PlayerPanel::addOrRemoveFriend);

    // The refusal is told in the server pane.
    ASSERT_FALSE(terminal.lines.isEmpty());
    EXPECT_EQ(terminal.lines.last(), toldKept("mnuListAddBuddy_Click", "friends.txt"));
    // The file is unchanged on disk, but the list in memory already has bob: the count is 2 and
    // his row is marked.
    EXPECT_EQ(read("friends.txt"), QByteArray("alice\r\n"));
    EXPECT_EQ(panel.friends(), 2);
    EXPECT_EQ(panel.list().data(panel.list().index(0, PlayerList::Friend)).toString(), QStringLiteral("0"));

    // The number of terminal lines before the next change, to show that the next change adds none.
    const qsizetype told = terminal.lines.size();
    pick("carol");
    reporter.queueAnswer(true);
    panel.addOrRemoveFriend();

    // The next save writes the whole list in memory, so bob, whom the full disk refused, is saved
    // too.
    EXPECT_EQ(read("friends.txt"), QByteArray("alice\r\nbob\r\ncarol\r\n"));
    EXPECT_EQ(panel.friends(), 3);
    EXPECT_EQ(terminal.lines.size(), told);
}

TEST_F(PanelFixture, APlayerIgnoredWhileTheDiskRefusesTheGagListIsIgnoredAllTheSame)
{
    write("gaglist.txt", "loudmouth\r\n");
    // The gag list is loaded before the ignore, so the refused save is checked against a list
    // already in memory.
    loadGagList(lists, dir.path());
    panel.whoLine(player("Spammer", 1500));
    onAFullDisk("Spammer", &PlayerPanel::ignore);

    ASSERT_FALSE(terminal.lines.isEmpty());
    EXPECT_EQ(terminal.lines.last(), toldKept("mnuIgnore_Click", "gaglist.txt"));
    EXPECT_EQ(read("gaglist.txt"), QByteArray("loudmouth\r\n"));
    // The lowercase check passes because the gag check ignores case.
    EXPECT_TRUE(isGagged(lists, QStringLiteral("spammer")));
}

TEST_F(PanelFixture, ATypedNameIsAddedTrimmedAndCancelAddsNothing)
{
    // An empty answer is Cancel: no question, no file.
    typed = QString();
    panel.addOrRemoveFriend();
    EXPECT_TRUE(reporter.entries().isEmpty());
    typed = QStringLiteral(" carol ");
    reporter.queueAnswer(true);
    panel.addOrRemoveFriend();
    // The question shows the name as typed, with its spaces; the file gets it trimmed.
    EXPECT_EQ(reporter.texts(), QStringList{QStringLiteral("Do you want to add ( carol )  to your Buddy list")});
    EXPECT_EQ(read("friends.txt"), QByteArray("carol\r\n"));
}

TEST_F(PanelFixture, RefreshAsksTheServerForTheReadyPlayersWhileOnline)
{
    panel.whoLine(player("alice", 1500, PlayerStatus::Ready));
    panel.whoLine(player("bob", 1500, PlayerStatus::Idle));
    // While offline, Refresh neither sends anything nor hides any row.
    server.online = false;
    panel.refresh();
    EXPECT_EQ(panel.total(), 2);
    EXPECT_TRUE(server.sent.isEmpty());
    server.online = true;
    panel.refresh();
    // Still logged on: only the main grid leaves alice out until the answer.
    EXPECT_EQ(panel.total(), 2);
    EXPECT_EQ(server.sent, QStringList{QStringLiteral("who ready")});
    EXPECT_EQ(viewsShown, 0);
    panel.whoLine(player("alice", 1500, PlayerStatus::Ready));   // the answer
    // The view is shown only after the answer arrives, and not on the same call, so the test waits
    // up to three seconds for it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return viewsShown == 1; }, 3000));
    EXPECT_EQ(panel.total(), 2);
}

TEST_F(PanelFixture, FindPlayerGivesTheRecordOfTheFirstWhoLine)
{
    panel.whoLine(player("alice", 1523));
    ASSERT_TRUE(panel.findPlayer(QStringLiteral("alice")));
    EXPECT_EQ(panel.findPlayer(QStringLiteral("alice"))->rating, 1523);
    // The lookup counts case.
    EXPECT_FALSE(panel.findPlayer(QStringLiteral("Alice")));
}

// The two grids as a user sees them, offscreen.
struct GridFixture : PanelFixture {
    // Two hosts, so that each grid has its own window.
    QWidget mainHost;
    QWidget fullHost;
    PlayerGrid* mainGrid = nullptr;
    PlayerGrid* fullGrid = nullptr;

    // Both hosts are 700 by 300 and are shown before the rows go in, so visualRect and the mouse
    // positions refer to laid-out views. Only the main grid is built with Rows::LessSetAside.
    void SetUp() override
    {
        for (QWidget* host : {&mainHost, &fullHost})
            host->resize(700, 300);
        mainGrid = panel.addGrid(&mainHost, PlayerView::Rows::LessSetAside);
        fullGrid = panel.addGrid(&fullHost);
        mainHost.show();
        fullHost.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainHost));
        panel.whoLine(player("carol", 1700, PlayerStatus::Ready));
        panel.whoLine(player("alice", 2000, PlayerStatus::Idle));
        panel.whoLine(player("bob", 1600, PlayerStatus::Playing));
        panel.firstWhoListLoaded();
    }
    // The names in the order the grid's own model gives, after its sorting and any rows it hides.
    static QStringList shown(const PlayerGrid* grid)
    {
        QStringList names;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            names.append(grid->model()->index(row, PlayerList::Name).data().toString());
        return names;
    }
    // Viewport coordinates, as the QTest mouse functions take them.
    QPoint centreOfRow(PlayerGrid* grid, int row) const
    {
        return grid->visualRect(grid->model()->index(row, PlayerList::Name)).center();
    }
    // Five pixels above the bottom of the viewport, below the three rows in a 300-pixel host.
    QPoint belowTheRows(PlayerGrid* grid) const { return QPoint(40, grid->viewport()->height() - 5); }
};

TEST_F(GridFixture, BothGridsShowTheSameRowsInTheSameOrder)
{
    // By rating, highest first: alice 2000, carol 1700, bob 1600.
    EXPECT_EQ(shown(mainGrid), (QStringList{"alice", "carol", "bob"}));   // by rating
    EXPECT_EQ(shown(fullGrid), shown(mainGrid));
    // The statusRating column only orders the rows: the grids show the columns before it.
    EXPECT_EQ(mainGrid->model()->columnCount(), int(PlayerList::StatusRating));
    // The Host column takes a quarter of the viewport width, within one pixel; for example, about
    // 175 for a 700-pixel viewport.
    EXPECT_NEAR(mainGrid->columnWidth(PlayerList::Host), 0.25 * mainGrid->viewport()->width(), 1.0);
    // A header click in the full-screen grid sorts both.
    const QHeaderView* header = fullGrid->horizontalHeader();
    // A click on the Name header, 5 pixels into the section.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(PlayerList::Name) + 5, header->height() / 2));
    EXPECT_EQ(shown(mainGrid), (QStringList{"alice", "bob", "carol"}));
    EXPECT_EQ(shown(fullGrid), shown(mainGrid));
    panel.logout(QStringLiteral("bob"));
    // Logout removes the row from both grids.
    EXPECT_EQ(shown(fullGrid), (QStringList{"alice", "carol"}));
}

// A Refresh takes the ready rows out of the main grid alone; what the server tells of
// each player next brings his row back there as it does in the full-screen grid.
TEST_F(GridFixture, RefreshTakesTheReadyRowsOutOfTheMainGridOnlyUntilTheServerTellsOfThem)
{
    const struct {
        const char* what;
        std::function<void(PlayerPanel&)> next;
        QStringList rows;   // both grids' rows afterwards
    } cases[] = {
        {"the answer to who ready", [](PlayerPanel& p) { p.whoLine(player("carol", 1700, PlayerStatus::Ready)); },
         {"alice", "carol", "bob"}},
        {"a who line of carol no longer ready",
         [](PlayerPanel& p) { p.whoLine(player("carol", 1700, PlayerStatus::Idle)); }, {"alice", "carol", "bob"}},
        {"carol's logout", [](PlayerPanel& p) { p.logout(QStringLiteral("carol")); }, {"alice", "bob"}},
    };
    // Online, so every Refresh sends its request.
    server.online = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with carol ready again, which also brings her back after the logout
        // case.
        panel.whoLine(player("carol", 1700, PlayerStatus::Ready));
        panel.refresh();
        // The main grid hides the ready row, the full-screen grid keeps it, and the total still
        // counts her.
        EXPECT_EQ(shown(mainGrid), (QStringList{"alice", "bob"}));
        EXPECT_EQ(shown(fullGrid), (QStringList{"alice", "carol", "bob"}));
        EXPECT_EQ(panel.total(), 3);
        // The rows the main grid still shows are the players they name.
        invitations.clear();
        // Row 1 of the main grid is now bob, not carol: the view's row must map to the player it
        // shows.
        QTest::mouseDClick(mainGrid->viewport(), Qt::LeftButton, {}, centreOfRow(mainGrid, 1));
        EXPECT_EQ(invitations, QStringList{QStringLiteral("bob~1600~250~*~ - ~BVClient~Playing")});

        // Whatever the server says next of carol ends the hiding in the main grid.
        c.next(panel);
        EXPECT_EQ(shown(mainGrid), c.rows);
        EXPECT_EQ(shown(fullGrid), c.rows);
    }
}

TEST_F(GridFixture, DoubleClickOpensTheInvitationOfThePlayerUnderTheMouseOnly)
{
    // Row 1 is carol in the rating order alice, carol, bob.
    QTest::mouseDClick(mainGrid->viewport(), Qt::LeftButton, {}, centreOfRow(mainGrid, 1));
    EXPECT_EQ(invitations, QStringList{QStringLiteral("carol~1700~250~*~ - ~BVClient~Ready")});
    invitations.clear();
    const QHeaderView* header = mainGrid->horizontalHeader();
    // Double-clicks on the header and on empty space below the rows in both grids open nothing.
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, QPoint(60, header->height() / 2));
    QTest::mouseDClick(mainGrid->viewport(), Qt::LeftButton, {}, belowTheRows(mainGrid));
    QTest::mouseDClick(fullGrid->viewport(), Qt::LeftButton, {}, belowTheRows(fullGrid));
    EXPECT_TRUE(invitations.isEmpty());
}

TEST_F(GridFixture, RightPressPicksThePlayerUnderTheMouseOnly)
{
    QSignalSpy popups(&panel, &PlayerPanel::playerPicked);
    // Row 2 of the full-screen grid is bob.
    QTest::mousePress(fullGrid->viewport(), Qt::RightButton, {}, centreOfRow(fullGrid, 2));
    EXPECT_EQ(panel.picked().whoSelected, QStringLiteral("bob"));
    EXPECT_EQ(rowText(panel.picked().thePlayerRow), QStringLiteral("bob~1600~250~*~ - ~BVClient~Playing"));
    EXPECT_TRUE(panel.picked().isListViewClick);
    // The pick also sets the game's tokenPlayer.
    EXPECT_EQ(game.tokenPlayer, QStringLiteral("bob"));
    EXPECT_EQ(popups.count(), 1);
    // With bob's row still selected, a press on empty space or the header picks nobody new.
    QTest::mousePress(fullGrid->viewport(), Qt::RightButton, {}, belowTheRows(fullGrid));
    // A right press on empty space or on a header leaves the pick and the signal count as they
    // were.
    QTest::mousePress(mainGrid->horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(60, 5));
    EXPECT_EQ(popups.count(), 1);
    EXPECT_EQ(panel.picked().whoSelected, QStringLiteral("bob"));
}

// The keys that open a context menu open the selected row's player menu in either grid,
// at that row; other keys, and the keys with no row selected, pick nobody.
TEST_F(GridFixture, MenuKeyPicksTheSelectedPlayer)
{
    QSignalSpy popups(&panel, &PlayerPanel::playerPicked);
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } keys[] = {
        {"Menu", Qt::Key_Menu, Qt::NoModifier, true},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, true},
        {"F10", Qt::Key_F10, Qt::NoModifier, false},
        {"Ctrl+Menu", Qt::Key_Menu, Qt::ControlModifier, false},
    };
    for (PlayerGrid* grid : {mainGrid, fullGrid}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(k.what) + (grid == mainGrid ? " in the main grid" : " in the full-screen grid"));
            popups.clear();
            // Row 2 is bob in both grids.
            grid->selectRow(2);
            QTest::keyClick(grid, k.key, k.modifiers);
            ASSERT_EQ(popups.count(), k.opens ? 1 : 0);
            if (!k.opens)
                continue;
            EXPECT_EQ(panel.picked().whoSelected, QStringLiteral("bob"));
            EXPECT_TRUE(panel.picked().isListViewClick);
            // The signal's first argument is where the menu opens: the centre of the selected row,
            // in global coordinates.
            EXPECT_EQ(popups.first().first().toPoint(), grid->viewport()->mapToGlobal(centreOfRow(grid, 2)));
            // Picks alice, so that the next key's pick of bob is a change of its own.
            panel.rightPressRow(0);   // someone else, so the next key shows its own pick
        }
    }
    // The platform's own request for a menu from the keyboard does the same.
    popups.clear();
    mainGrid->selectRow(1);
    // A keyboard context-menu event, as the platform sends it, opens the menu for the selected
    // row, carol's.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1), mainGrid->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(mainGrid, &request);
    EXPECT_EQ(popups.count(), 1);
    EXPECT_EQ(panel.picked().whoSelected, QStringLiteral("carol"));
    popups.clear();
    mainGrid->clearSelection();
    // With no row selected, the Menu key picks nobody.
    QTest::keyClick(mainGrid, Qt::Key_Menu);
    EXPECT_EQ(popups.count(), 0);
}

} // namespace
