/*
 * Tests the opponent statistics: winRatioText, the records makeRatingStat keeps in KnownPlayers,
 * and the StatsViewer window that lists opponents, shows the selected one's counts, and offers
 * adding a friend and sending a message. StatsViewerTest builds the viewer over shared fakes: a
 * KnownPlayers list, a FakeServerLink that records sent lines and can go offline, a
 * RecordingReporter that records message texts and hands out queued yes/no answers, and an
 * input-box callback that takes answers in turn. Each test fills the lists and the data folder
 * before calling open().
 */
#include "lobby/opponent_stats.h"
#include "lobby/stats_viewer.h"
#include "lobby_fixtures.h"
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace {

// Worked examples: 2 of 3 is 66.7, giving "67 %"; 1 of 8 is 12.5, rounded to the even "12 %",
// while 3 of 8 (37.5) gives "38 %" and 5 of 8 (62.5) gives "62 %". Zero or negative points give an
// empty text even when wins are given.
TEST(WinRatio, IsRoundedToAWholePercentHalvesToEven)
{
    const struct {
        int points;
        int won;
        const char* shown;
    } cases[] = {{3, 2, "67 %"}, {8, 1, "12 %"}, {8, 3, "38 %"}, {8, 5, "62 %"}, {4, 4, "100 %"},
                 {5, 0, "0 %"},  {0, 0, ""},     {0, 3, ""},     {-2, 1, ""}};
    for (const auto& c : cases) {
        // The trace reads as "won/points", so a failing case is easy to spot.
        SCOPED_TRACE(testing::Message() << c.won << "/" << c.points);
        EXPECT_EQ(winRatioText(c.points, c.won), QString::fromLatin1(c.shown));
    }
}

TEST(MakeRatingStat, OneRecordPerExactNameWithTheLaterTag)
{
    KnownPlayers lists;
    // The second "bob" call replaces the tag on the same record instead of adding one; "Bob"
    // differs only by case and gets its own record, so names match exactly.
    makeRatingStat(lists, QStringLiteral("bob"), QStringLiteral("Good"));
    makeRatingStat(lists, QStringLiteral("bob"), QStringLiteral("Monkey"));
    makeRatingStat(lists, QStringLiteral("Bob"), QStringLiteral("Average"));
    ASSERT_EQ(lists.opponentStats.size(), 2u);
    EXPECT_EQ(lists.opponentStats[0].personality, QStringLiteral("Monkey"));
    // A fresh record starts with autoInviteLength 1 and no points.
    EXPECT_EQ(lists.opponentStats[0].autoInviteLength, 1);
    EXPECT_EQ(lists.opponentStats[0].points, 0);
    EXPECT_EQ(lists.opponentStats[1].name, QStringLiteral("Bob"));
}

class StatsViewerTest : public ::testing::Test {
protected:
    DataFolder data;
    KnownPlayers lists;
    FakeServerLink server;
    RecordingReporter reporter;
    QStringList answers;   // what the input boxes answer, in turn
    QStringList asked;     // prompt|title|default answer
    // Held by pointer so that each test builds the viewer in open(), after filling the lists it
    // reads.
    std::unique_ptr<StatsViewer> viewer;

    void open()
    {
        viewer = std::make_unique<StatsViewer>(StatsViewerParts{
            lists, server, reporter, data.dir.path(),
            [this](const QString& prompt, const QString& title, const QString& answer) {
                // Records the prompt, title and default answer of each box so tests can check all
                // three.
                asked.append(prompt + u'|' + title + u'|' + answer);
                // Once the queued answers run out, every box answers an empty text.
                return answers.isEmpty() ? QString() : answers.takeFirst();
            }});
        // The unique_ptr owns the viewer; deleting it on close would leave the pointer dangling
        // and delete it a second time.
        viewer->setAttribute(Qt::WA_DeleteOnClose, false);
        viewer->show();
    }
    // Finds a child by object name; findChild gives nullptr when no child has that name.
    template <class T> T* child(const char* name) const { return viewer->findChild<T*>(QString::fromLatin1(name)); }
    QString box(const char* name) const { return child<QLineEdit>(name)->text(); }
    void select(const char* name) const
    {
        auto* list = child<QListWidget>("List1");
        const auto found = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        // ASSERT in a helper returns only from the helper, not from the calling test, which
        // carries on and then fails on its own checks.
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found[0]);
    }
    void addRecord(const char* name, int points, int won)
    {
        OpponentStats record;
        record.name = QString::fromLatin1(name);
        record.points = points;
        record.won = won;
        lists.opponentStats.push_back(record);
    }
};

TEST_F(StatsViewerTest, OpensWithItsCaptionAndEmptyBoxes)
{
    open();
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Stats.dat"));
    EXPECT_EQ(box("txtGames"), QStringLiteral("n/a"));
    EXPECT_EQ(box("txtWon"), QStringLiteral("n/a"));
    // With nobody selected the counts show "n/a" while the ratio shows "100 %".
    EXPECT_EQ(box("txtRatio"), QStringLiteral("100 %"));
    EXPECT_FALSE(child<QLineEdit>("txtGames")->isEnabled());
    EXPECT_EQ(child<QListWidget>("List1")->count(), 0);
    EXPECT_TRUE(viewer->windowFlags() & Qt::WindowStaysOnTopHint);
    // The popup's second action starts disabled while nobody is selected.
    EXPECT_FALSE(viewer->popupMenu()->actions().at(1)->isEnabled());
}

TEST_F(StatsViewerTest, ListsTheNamedOpponentsSortedAndShowsTheSelectedOne)
{
    addRecord("zed", 3, 2);
    // A blank name gets no entry, and " amy " is listed trimmed, sorted before "zed".
    addRecord("   ", 5, 5);
    addRecord(" amy ", 0, 0);
    open();
    auto* list = child<QListWidget>("List1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("amy"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("zed"));
    select("zed");
    EXPECT_EQ(box("txtGames"), QStringLiteral("3"));
    EXPECT_EQ(box("txtWon"), QStringLiteral("2"));
    EXPECT_EQ(box("txtRatio"), QStringLiteral("67 %"));
    select("amy");
    EXPECT_EQ(box("txtGames"), QStringLiteral("0"));
    EXPECT_EQ(box("txtWon"), QStringLiteral("0"));
    // Zero points give an empty ratio, as winRatioText(0, 0) does.
    EXPECT_EQ(box("txtRatio"), QString());
}

TEST_F(StatsViewerTest, AddPutsTheNameAtTheEndOfTheFriendsFile)
{
    addRecord("zed", 3, 2);
    data.write("friends.txt", "amy\r\n");
    lists.friendsList = QStringList{"amy"};
    open();
    select("zed");

    answers = QStringList{"zed"};
    // Each "yes or no" answer is queued before the call that asks the question.
    reporter.queueAnswer(false);
    viewer->addFriend();                // No
    answers = QStringList{""};
    // An empty answer stops before any question: the reporter's texts hold no question for this
    // call.
    viewer->addFriend();                // Cancel
    answers = QStringList{"amy"};
    reporter.queueAnswer(true);
    // The question is still asked before the duplicate is found, then the user is told, and the
    // file is left unchanged.
    viewer->addFriend();                // already a friend
    EXPECT_EQ(data.read("friends.txt"), "amy\r\n");

    answers = QStringList{"zed"};
    reporter.queueAnswer(true);
    viewer->addFriend();
    // Only a confirmed, new name is appended, with the file's CRLF line end.
    EXPECT_EQ(data.read("friends.txt"), "amy\r\nzed\r\n");
    // The box starts with the selected opponent's name as its answer.
    EXPECT_EQ(asked.first(), QStringLiteral("Type the screen name of the friend to add .. |Add|zed"));
    EXPECT_EQ(reporter.texts(), (QStringList{"Do you want to add (zed)  to you Buddy list",
                                             "Do you want to add (amy)  to you Buddy list",
                                             "That user is already on your friends list",
                                             "Do you want to add (zed)  to you Buddy list"}));
}

TEST_F(StatsViewerTest, SendMessageNeedsTheServerAndATypedText)
{
    addRecord("zed", 3, 2);
    open();
    select("zed");
    server.online = false;
    answers = QStringList{"hello"};
    viewer->sendMessage();
    EXPECT_EQ(reporter.texts(), QStringList{"You must be online (FIBS)  to use this feature"});
    // The offline check comes before any box is shown.
    EXPECT_TRUE(asked.isEmpty());

    server.online = true;
    answers = QStringList{""};
    viewer->sendMessage();
    answers = QStringList{"good game"};
    viewer->sendMessage();
    // The empty answer sent nothing; the one line that was sent ends in a space.
    EXPECT_EQ(server.sent, QStringList{"message zed good game "});
    EXPECT_EQ(asked.last(), QStringLiteral("Type the message you wish to send .. |Message|"));
}

TEST_F(StatsViewerTest, ARightPressOnAnOpponentSelectsHimAndOpensThePopup)
{
    addRecord("zed", 3, 2);
    open();
    // Waiting for exposure gives the list real geometry, so the press coordinates land on the
    // rows.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    auto* list = child<QListWidget>("List1");
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, QPoint(5, list->viewport()->height() - 3));
    // A press below the last row selects nobody and opens no popup.
    EXPECT_FALSE(viewer->popupMenu()->isVisible());
    EXPECT_EQ(list->currentItem(), nullptr);
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(box("txtGames"), QStringLiteral("3"));
    EXPECT_TRUE(viewer->popupMenu()->isVisible());
    // Hidden so the popup does not outlive the test.
    viewer->popupMenu()->hide();
}

} // namespace
