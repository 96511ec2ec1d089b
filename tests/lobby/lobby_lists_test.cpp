/*
 * Tests for the friend and gag list files in a data folder: loading, how names match, dropping old
 * quotes around friend names, appending names, and what happens when the disk refuses a write.
 * Each test works on a KnownPlayers value and its own temporary folder, through free functions
 * that return an error text, empty on success. A change the disk refuses stays in the list and is
 * written by the next change or by saveUnsavedLists. The lobby's saveUnsavedListsAtExit asks the
 * player through a reporter whether to try again.
 */
#include "lobby/known_players.h"
#include "lobby/server_lobby.h"
#include "lobby_fixtures.h"
#include "lobby_pieces.h"
#include "support/recording_reporter.h"
#include "support/file_size_limit.h"
#include "support/qt_print.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

// gtest builds a fresh fixture for each test, so every test starts with an empty temporary folder
// and empty lists.
struct ListFiles : ::testing::Test, DataFolder {
    KnownPlayers lists;
};

TEST_F(ListFiles, GagListTakesEveryLineWithoutItsLineEnd)
{
    // The file mixes CRLF, LF and a last line with no line end; the stale entry shows that loading
    // replaces the list rather than adding to it.
    write("gaglist.txt", "Spammer\r\nloudMouth\nlast");
    lists.gagList = QStringList{QStringLiteral("stale")};
    loadGagList(lists, dir.path());
    EXPECT_EQ(lists.gagList, (QStringList{"Spammer", "loudMouth", "last"}));
}

TEST_F(ListFiles, MissingGagListLeavesItEmpty)
{
    // Without a file the list is cleared, not kept as it was.
    lists.gagList = QStringList{QStringLiteral("stale")};
    loadGagList(lists, dir.path());
    EXPECT_TRUE(lists.gagList.isEmpty());
}

TEST_F(ListFiles, GaggedNamesMatchWhateverTheirCase)
{
    lists.gagList = QStringList{"Spammer", "loudMouth"};
    // Matching ignores case but not length, so "Spam" and "Spammer2" miss; the empty name is
    // reported as gagged.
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
    // Lines that are empty, or empty once unquoted, are dropped, and the rewrite puts CRLF after
    // every name, the last one included.
    loadFriendsFile(lists, dir.path());
    EXPECT_EQ(lists.friendsList, (QStringList{"alice", "carol", "bob_2", "dave"}));
    EXPECT_EQ(read("friends.txt"), QByteArray("alice\r\ncarol\r\nbob_2\r\ndave\r\n"));
}

TEST_F(ListFiles, FriendsFileWithoutQuotedNamesStaysAsItIs)
{
    // The bytes must come back unchanged, the missing final line end included, because this file
    // has no wrapped line.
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
    // Each case rewrites the same file and reloads into the same lists. The last case is rewritten
    // because of its one wrapped line, while "\"bob" keeps its single quote.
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
    // A leading space and letter case are kept. loadFriendsList reads the file only once, so the
    // second call does not pick up "later". Calling isFriend before loading does not load the
    // list.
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
    // An empty file leaves friendsLoaded false, unlike a file that has names.
    write("friends.txt", "");
    loadFriendsList(lists, dir.path());
    EXPECT_FALSE(lists.friendsLoaded);
    EXPECT_TRUE(lists.friendsList.isEmpty());
}

TEST_F(ListFiles, AppendedNameEndsAnUnfinishedLastLineFirst)
{
    // A null value means no file at all. A file that ends in LF keeps its LF, and the new name is
    // still written with CRLF.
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
        EXPECT_EQ(addGagged(lists, dir.path(), QStringLiteral("bob")), QString());
        EXPECT_EQ(read("gaglist.txt"), QByteArray(c.after));
    }
}

// A change the disk refuses leaves the file as it was and stays in the list; the next
// change, with room again, writes both.
TEST_F(ListFiles, AChangeTheDiskRefusesStaysInTheListAndGoesWithTheNextChange)
{
    // The list member pointer lets the same check read either friendsList or gagList.
    struct Case {
        const char* what;
        const char* file;
        bool friendsLoaded;   // before the first who list they are not
        std::function<QString(ListFiles&)> change;
        std::function<QString(ListFiles&)> next;
        NameList KnownPlayers::*list;
        QStringList listAfterRefusal;
        QByteArray fileAtEnd;
    };
    const Case cases[] = {
        {"a friend added", "friends.txt", false, [](ListFiles& t) { return addFriend(t.lists, t.dir.path(), "bob"); },
         [](ListFiles& t) { return addFriend(t.lists, t.dir.path(), "carol"); }, &KnownPlayers::friendsList,
         {"alice", "dave", "bob"}, "alice\r\ndave\r\nbob\r\ncarol\r\n"},
        {"a friend removed", "friends.txt", true, [](ListFiles& t) { return removeFriend(t.lists, t.dir.path(), "alice"); },
         [](ListFiles& t) { return addFriend(t.lists, t.dir.path(), "carol"); }, &KnownPlayers::friendsList, {"dave"},
         "dave\r\ncarol\r\n"},
        {"a player ignored", "gaglist.txt", false, [](ListFiles& t) { return addGagged(t.lists, t.dir.path(), "bob"); },
         [](ListFiles& t) { return addGagged(t.lists, t.dir.path(), "carol"); }, &KnownPlayers::gagList,
         {"alice", "dave", "bob"}, "alice\r\ndave\r\nbob\r\ncarol\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case changed the lists and files, so both are reset before each case.
        lists = KnownPlayers();
        write("friends.txt", "alice\r\ndave\r\n");
        write("gaglist.txt", "alice\r\ndave\r\n");
        loadGagList(lists, dir.path());
        // Even when the friends list is not loaded first, the list after the refusal holds the
        // file's names, so adding a friend loads the list first.
        if (c.friendsLoaded)
            loadFriendsList(lists, dir.path());

        QString failure;
        {
            // While this object lives, writes fail with "File too large", as the expected text
            // shows. The block ends it before the next change.
            const FileSizeLimit full(0);
            failure = c.change(*this);
        }

        // The text is "Cannot save ", then the native path, then ": " and the reason.
        EXPECT_EQ(failure, "Cannot save " + QDir::toNativeSeparators(path(c.file)) + ": File too large");
        EXPECT_EQ(read(c.file), "alice\r\ndave\r\n");
        EXPECT_EQ(lists.*c.list, c.listAfterRefusal);

        // The next change also writes the refused one, for example
        // "alice\r\ndave\r\nbob\r\ncarol\r\n" after adding bob and then carol.
        EXPECT_EQ(c.next(*this), "");
        EXPECT_EQ(read(c.file), c.fileAtEnd);
        EXPECT_FALSE(lists.friendsUnsaved);
        EXPECT_FALSE(lists.gagUnsaved);
    }
}

TEST_F(ListFiles, WaitingChangesAreWrittenOnTheirOwn)
{
    write("gaglist.txt", "alice\r\n");
    loadGagList(lists, dir.path());
    {
        const FileSizeLimit full(0);
        addFriend(lists, dir.path(), "bob");
        addGagged(lists, dir.path(), "carol");
        // Both changes fail under the limit. saveUnsavedLists reports one line per waiting list,
        // friends first, joined by a newline.
        EXPECT_EQ(saveUnsavedLists(lists, dir.path()),
                  "Cannot save " + QDir::toNativeSeparators(path("friends.txt")) + ": File too large\nCannot save " +
                      QDir::toNativeSeparators(path("gaglist.txt")) + ": File too large");
    }

    EXPECT_EQ(saveUnsavedLists(lists, dir.path()), "");
    // The friends file did not exist before, so it now holds only bob.
    EXPECT_EQ(read("friends.txt"), "bob\r\n");
    EXPECT_EQ(read("gaglist.txt"), "alice\r\ncarol\r\n");
    EXPECT_EQ(saveUnsavedLists(lists, dir.path()), "") << "nothing waits any more";
}

TEST_F(ListFiles, AtTheEndWaitingChangesAreOfferedAgainUntilSavedOrLetGo)
{
    // Two runs: in one the player declines; in the other the player agrees, and the limit is
    // lifted just before the yes.
    for (const bool makeRoom : {false, true}) {
        SCOPED_TRACE(makeRoom ? "the player makes room" : "the player lets them go");
        lists = KnownPlayers();
        QFile::remove(path("friends.txt"));
        SparePieces spare;
        // SparePieces supplies the lobby's other parts; only the lists and the folder matter here.
        ServerLobby lobby(spare.parts(lists, dir.path()));
        RecordingReporter player;
        // The optional lets the beforeYes callback drop the limit in the middle of the exit
        // prompt.
        std::optional<FileSizeLimit> full;
        full.emplace(0);
        addFriend(lists, dir.path(), "bob");
        player.queueAnswer(makeRoom);
        player.beforeYes([&] { full.reset(); });

        // Exactly one prompt is expected in both runs: a refusal ends the asking, and after a yes
        // the retry succeeds.
        lobby.saveUnsavedListsAtExit(player);
        // In the run where the player declines, the limit is still active until here.
        full.reset();

        EXPECT_EQ(player.texts(), QStringList{"Cannot save " + QDir::toNativeSeparators(path("friends.txt")) +
                                              ": File too large\nThe changes to the list are lost when the program "
                                              "ends. Try again?"});
        // read gives an empty array for a missing file, so "" means the file was never created.
        EXPECT_EQ(read("friends.txt"), makeRoom ? "bob\r\n" : "");
    }
}

TEST_F(ListFiles, ResetEmptiesStatisticsFriendsAndShoutersButNotTheGagList)
{
    lists.opponentStats.push_back({QStringLiteral("alice"), 1, 2, 3, {}, QString()});
    lists.friendsList = QStringList{QStringLiteral("bob")};
    lists.friendsLoaded = true;
    lists.shouterStyles.push_back({QStringLiteral("carol"), 2});
    lists.gagList = QStringList{QStringLiteral("Spammer")};
    // resetLists clears the statistics, friends and shouter styles and marks the friends list as
    // not loaded, but keeps the gag list.
    resetLists(lists);
    EXPECT_TRUE(lists.opponentStats.empty());
    EXPECT_TRUE(lists.friendsList.isEmpty());
    EXPECT_FALSE(lists.friendsLoaded);
    EXPECT_TRUE(lists.shouterStyles.empty());
    EXPECT_EQ(lists.gagList, QStringList{QStringLiteral("Spammer")});
}

} // namespace
