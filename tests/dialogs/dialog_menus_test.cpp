#include "dialogs/dialog_menus.h"
#include "support/file_size_limit.h"
#include "support/recording_reporter.h"
#include "support/recording_shell_executor.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/qt_print.h"
#include <gtest/gtest.h>

namespace {

struct ListFiles : ::testing::Test {
    QTemporaryDir data;
    RecordingShellExecutor shell;
    RecordingReporter reporter;

    QString path(const char* name) const { return QDir(data.path()).filePath(name); }
    void write(const char* name, const QByteArray& text)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray read(const char* name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void edit(const char* name) { editListFile(data.path(), name, shell, reporter); }
};

} // namespace

TEST_F(ListFiles, AnExistingListOpensInTheEditor)
{
    for (const char* name : {"friends.txt", "kibitz.txt", "shouts.txt", "server.txt", "gaglist.txt", "bots.txt"}) {
        SCOPED_TRACE(name);
        write(name, "someone\r\n");
        shell = RecordingShellExecutor();
        edit(name);
        EXPECT_EQ(shell.opened(), QStringList{path(name)});
        EXPECT_EQ(read(name), "someone\r\n") << "an existing list is left as it is";
    }
    EXPECT_TRUE(reporter.entries().isEmpty());
}

TEST_F(ListFiles, AMissingOrEmptyListIsLeftAlone)
{
    write("kibitz.txt", "");
    for (const char* name : {"friends.txt", "kibitz.txt", "shouts.txt", "gaglist.txt"}) {
        SCOPED_TRACE(name);
        edit(name);
    }
    EXPECT_TRUE(shell.opened().isEmpty());
    EXPECT_TRUE(reporter.entries().isEmpty());
    EXPECT_FALSE(QFile::exists(path("friends.txt")));
}

TEST_F(ListFiles, AMissingOrEmptyServerListAsksTheUserToMakeOne)
{
    edit("server.txt");
    write("server.txt", "");
    edit("server.txt");
    EXPECT_EQ(reporter.texts(), QStringList(2, kNoServerList));
    EXPECT_TRUE(shell.opened().isEmpty());
}

TEST_F(ListFiles, TheBotsListIsWrittenWhenMissingOrEmpty)
{
    const QByteArray expected =
        "parlorbot\r\n\r\nMonteCarlo\r\n\r\nbonehead\r\n\r\ngBOTworldclass\r\n\r\nBlunderBot\r\n\r\n"
        "gBOTintermediate\r\n\r\ngBOTbeginner\r\n\r\ngBOTexpert\r\n\r\nGbotEGOIST\r\n\r\ngBOTadvanced\r\n\r\n"
        "gBOTcasualplayer\r\n\r\n";
    edit("bots.txt");
    EXPECT_EQ(read("bots.txt"), expected);
    EXPECT_EQ(QString::fromLatin1(read("bots.txt")).split("\r\n").size() - 1, 22);
    EXPECT_EQ(shell.opened(), QStringList{path("bots.txt")});

    write("bots.txt", "");
    edit("bots.txt");
    EXPECT_EQ(read("bots.txt"), expected) << "an empty file receives the list";
}

TEST_F(ListFiles, ABotsListTheDiskHasNoRoomForIsReportedAndNotOpened)
{
    {
        const FileSizeLimit full(0);
        edit("bots.txt");
    }
    EXPECT_EQ(reporter.texts(), QStringList{"Cannot save " + QDir::toNativeSeparators(path("bots.txt")) + ": File too large"});
    EXPECT_TRUE(shell.opened().isEmpty());
    EXPECT_EQ(read("bots.txt"), "");
}

TEST_F(ListFiles, AFailureToOpenIsReported)
{
    write("friends.txt", "someone\r\n");
    shell.opens = false;
    edit("friends.txt");
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_EQ(reporter.texts()[0], "The desktop could not open \"" + path("friends.txt") + "\".");
}

TEST(DialogMenus, EveryCommandHasItsCaptionAndItsTarget)
{
    using D = DialogCommand;
    struct Case {
        const char* menu;
        DialogCommand command;
        const char* caption;
        QString target;   // a web address, a list file, or empty for a dialog
    };
    const Case cases[] = {
        {"&Edit", D::EditFriends, "Edit Friends.txt", "friends.txt"},
        {"&Edit", D::EditKibitz, "Edit Kibitz.txt", "kibitz.txt"},
        {"&Edit", D::EditShouts, "Edit Shouts.txt", "shouts.txt"},
        {"&Edit", D::EditServer, "Edit Server.txt", "server.txt"},
        {"&Edit", D::EditGag, "Edit gaglist.txt", "gaglist.txt"},
        {"&Edit", D::EditBots, "Edit bots.txt", "bots.txt"},
        {"&Edit", D::EditStats, "View Stats", {}},
        {"&Options", D::Preference, "Preferences", {}},
        {"&More Games", D::MoneyPlay, "Online Backgammon for money",
         "https://www.pokerpartner.example/backgammon/online.html"},
        {"&More Games", D::Poker, "Poker", "https://www.pokerpartner.example/"},
        {"&More Games", D::Gin, "Gin Rummy", "https://www.pokerpartner.example/"},
        {"&More Games", D::Sport, "Sports Bet", "https://www.casinopartner.example/?affiliate=brenvoke"},
        {"&More Games", D::Videopoker, "Video Poker", "https://www.casinopartner.example/?affiliate=brenvoke"},
        {"&More Games", D::Blackjack, "Blackjack ", "https://www.casinopartner.example/?affiliate=brenvoke"},
        {"&Help", D::Notes, "Getting Started", "https://www.brenvoke.example/quickstart.html"},
        {"&Help", D::Forum, "Support Forum", "https://www.gammonpartner.example/forums/index.php"},
        {"&Help", D::ChecUpdate, "Check for Updates", {}},
        {"&Help", D::Contact, "Contact", "https://www.gammonpartner.example/saywhat2.html"},
        {"&Help", D::About, "About Brenvoke", {}},
    };
    QStringList seen;
    for (const DialogMenu& menu : dialogMenus()) {
        for (const MenuItem& item : menu.items)
            seen << QString("%1|%2|%3").arg(menu.title).arg(int(item.command)).arg(item.caption);
    }
    QStringList expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        expected << QString("%1|%2|%3").arg(c.menu).arg(int(c.command)).arg(c.caption);
        QString target;
        for (const ListFileItem& item : listFileItems()) {
            if (item.command == c.command)
                target = item.fileName;
        }
        for (const WebItem& item : webItems()) {
            if (item.command == c.command)
                target = webAddress(item.page);
        }
        EXPECT_EQ(target, c.target);
        EXPECT_FALSE(target.startsWith("http:")) << "web pages are https only";
    }
    EXPECT_EQ(seen, expected);
}
