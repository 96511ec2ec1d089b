#include "lobby/lobby_lists.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ListFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    LobbyLists lists;

    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }
    void write(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const char* name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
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
                 {"Spammer2", false}, {"Spam", false}, {"alice", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isGagged(lists, QString::fromLatin1(c.name)), c.gagged);
    }
}

TEST_F(ListFiles, FriendsFileKeepsTheQuotedNamesAndIsWrittenBackAsThem)
{
    write("friends.txt", "[Friends]\r\n\"alice\"\r\nno quotes here\r\n\"bob_2\"\r\n\"\r\n");
    loadFriendsFile(lists, dir.path());
    EXPECT_EQ(lists.friendsList, (QStringList{"alice", "bob_2"}));
    EXPECT_EQ(read("friends.txt"), QByteArray("alice\r\nbob_2\r\n"));
}

TEST_F(ListFiles, FriendsFileWithoutQuotedNamesStaysAsItIs)
{
    const QByteArray converted("alice\r\nbob_2\r\n");
    write("friends.txt", converted);
    lists.friendsList = QStringList{QStringLiteral("stale")};
    loadFriendsFile(lists, dir.path());
    EXPECT_TRUE(lists.friendsList.isEmpty());
    EXPECT_EQ(read("friends.txt"), converted);
}

TEST_F(ListFiles, MissingFriendsFileIsNotCreated)
{
    loadFriendsFile(lists, dir.path());
    EXPECT_TRUE(lists.friendsList.isEmpty());
    EXPECT_FALSE(QFile::exists(path("friends.txt")));
}

TEST_F(ListFiles, ResetEmptiesStatisticsFriendsAndShoutersButNotTheGagList)
{
    lists.opponentStats.push_back({QStringLiteral("alice"), {1, 2, 3}, {}, QString()});
    lists.friendsList = QStringList{QStringLiteral("bob")};
    lists.shouterStyles.push_back({QStringLiteral("carol"), 2});
    lists.gagList = QStringList{QStringLiteral("Spammer")};
    resetLists(lists);
    EXPECT_TRUE(lists.opponentStats.empty());
    EXPECT_TRUE(lists.friendsList.isEmpty());
    EXPECT_TRUE(lists.shouterStyles.empty());
    EXPECT_EQ(lists.gagList, QStringList{QStringLiteral("Spammer")});
}

} // namespace
