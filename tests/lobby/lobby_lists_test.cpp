#include "lobby/known_players.h"
#include "lobby_fixtures.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ListFiles : public ::testing::Test, public DataFolder {
protected:
    KnownPlayers lists;
};

TEST_F(ListFiles, GagListTakesEveryLineWithoutItsLineEnd)
{
    write("gaglist.txt", "Spammer\r\nloudMouth\nlast");
    lists.gagList = QStringList{QStringLiteral("stale")};
    loadGagList(lists, dir.path());
    EXPECT_EQ(lists.gagList, (QStringList{"Spammer", "loudMouth", "last"}));
}

TEST_F(ListFiles, MissingGagListLeavesItEmpty)
{
    lists.gagList = QStringList{QStringLiteral("stale")};
    loadGagList(lists, dir.path());
    EXPECT_TRUE(lists.gagList.isEmpty());
}

TEST_F(ListFiles, GaggedNamesMatchWhateverTheirCase)
{
    lists.gagList = QStringList{"Spammer", "loudMouth"};
    const struct {
        const char* name;
        bool gagged;
    } cases[] = {{"Spammer", true}, {"spammer", true}, {"LOUDMOUTH", true},
                 {"Spammer2", false}, {"Spam", false}, {"alice", false}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isGagged(lists, QString::fromLatin1(c.name)), c.gagged);
    }
}

TEST_F(ListFiles, FriendsFileKeepsEveryNameAndIsWrittenBackPlain)
{
    // The older form quoted every name; a file mixing both forms keeps the plain ones.
    write("friends.txt", "\"alice\"\r\ncarol\r\n\"bob_2\"\r\n\"\"\r\n\r\n\"dave\"");
    loadFriendsFile(lists, dir.path());
    EXPECT_EQ(lists.friendsList, (QStringList{"alice", "carol", "bob_2", "dave"}));
    EXPECT_EQ(read("friends.txt"), QByteArray("alice\r\ncarol\r\nbob_2\r\ndave\r\n"));
}

TEST_F(ListFiles, FriendsFileWithoutQuotedNamesStaysAsItIs)
{
    const QByteArray converted("alice\r\nbob_2");
    write("friends.txt", converted);
    lists.friendsList = QStringList{QStringLiteral("stale")};
    loadFriendsFile(lists, dir.path());
    EXPECT_EQ(lists.friendsList, (QStringList{"alice", "bob_2"}));
    EXPECT_EQ(read("friends.txt"), converted);
}

// Only a line wrapped in quotes loses them: a quote at one end or inside a name is the
// user's and stays, and a file with no wrapped line is not rewritten.
TEST_F(ListFiles, FriendsFileLosesOnlyTheQuotesThatWrapALine)
{
    const struct {
        const char* file;
        QStringList names;
        const char* after;
    } cases[] = {
        {"\"bob\r\nalice\r\n", {"\"bob", "alice"}, "\"bob\r\nalice\r\n"},
        {"bob\"\r\n", {"bob\""}, "bob\"\r\n"},
        {"\"\r\n", {"\""}, "\"\r\n"},
        {"o\"neil\r\n\"carol\"\r\n", {"o\"neil", "carol"}, "o\"neil\r\ncarol\r\n"},
        {"\"bob\r\n\"carol\"\r\n", {"\"bob", "carol"}, "\"bob\r\ncarol\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        write("friends.txt", c.file);
        loadFriendsFile(lists, dir.path());
        EXPECT_EQ(lists.friendsList, c.names);
        EXPECT_EQ(read("friends.txt"), QByteArray(c.after));
    }
}

TEST_F(ListFiles, MissingFriendsFileIsNotCreated)
{
    loadFriendsFile(lists, dir.path());
    EXPECT_TRUE(lists.friendsList.isEmpty());
    EXPECT_FALSE(QFile::exists(path("friends.txt")));
}

TEST_F(ListFiles, FriendsListLoadsOnceAndMatchesExactly)
{
    write("friends.txt", "alice\r\n bob\r\nCarol\r\n");
    EXPECT_FALSE(isFriend(lists, QStringLiteral("alice")));
    loadFriendsList(lists, dir.path());
    write("friends.txt", "later\r\n");
    loadFriendsList(lists, dir.path());
    EXPECT_EQ(lists.friendsList, (QStringList{"alice", " bob", "Carol"}));
    const struct {
        const char* name;
        bool isFriend;
    } cases[] = {{"alice", true}, {"Alice", false}, {"bob", false}, {"Carol", true}, {"later", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isFriend(lists, QString::fromLatin1(c.name)), c.isFriend);
    }
}

TEST_F(ListFiles, EmptyFriendsFileLoadsNothing)
{
    write("friends.txt", "");
    loadFriendsList(lists, dir.path());
    EXPECT_FALSE(lists.friendsLoaded);
    EXPECT_TRUE(lists.friendsList.isEmpty());
}

TEST_F(ListFiles, AppendedNameEndsAnUnfinishedLastLineFirst)
{
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {nullptr, "bob\r\n"},
        {"", "bob\r\n"},
        {"alice", "alice\r\nbob\r\n"},
        {"alice\r\n", "alice\r\nbob\r\n"},
        {"alice\n", "alice\nbob\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "(no file)");
        QFile::remove(path("gaglist.txt"));
        if (c.before)
            write("gaglist.txt", c.before);
        EXPECT_EQ(appendListName(dir.path(), kGagListFile, QStringLiteral("bob")), QString());
        EXPECT_EQ(read("gaglist.txt"), QByteArray(c.after));
    }
}

TEST_F(ListFiles, ResetEmptiesStatisticsFriendsAndShoutersButNotTheGagList)
{
    lists.opponentStats.push_back({QStringLiteral("alice"), 1, 2, 3, {}, QString()});
    lists.friendsList = QStringList{QStringLiteral("bob")};
    lists.friendsLoaded = true;
    lists.shouterStyles.push_back({QStringLiteral("carol"), 2});
    lists.gagList = QStringList{QStringLiteral("Spammer")};
    resetLists(lists);
    EXPECT_TRUE(lists.opponentStats.empty());
    EXPECT_TRUE(lists.friendsList.isEmpty());
    EXPECT_FALSE(lists.friendsLoaded);
    EXPECT_TRUE(lists.shouterStyles.empty());
    EXPECT_EQ(lists.gagList, QStringList{QStringLiteral("Spammer")});
}

} // namespace
