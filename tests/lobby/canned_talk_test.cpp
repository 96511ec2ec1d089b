// The canned-line menus: read from their files, filled in and sent, or put into the
// typing box.
#include "talk_fixture.h"
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

using Menu = CannedTalk::Menu;

// Counts only visible actions, because a reload hides a menu's leftover items instead of removing
// them.
QStringList visibleCaptions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* item : menu->actions()) {
        if (item->isVisible())
            captions << item->text();
    }
    return captions;
}

// Builds count CRLF-ended lines named prefix plus index; for example, 3 and "k" give k0, k1 and
// k2.
QByteArray numberedLines(int count, const char* prefix)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += prefix + QByteArray::number(i) + "\r\n";
    return bytes;
}

} // namespace

// The placeholder matches in mixed letter case. An empty name leaves nothing behind, and a name
// equal to the placeholder is left as it is.
TEST(CannedPlaceholders, AreFilledInWhateverTheirLetterCase)
{
    const struct {
        const char* text;
        const char* name;
        const char* filled;
    } cases[] = {
        {"gl playername", "bob", "gl bob"},
        {"PlayerName and playername", "bob", "bob and bob"},
        {"hi playername", "", "hi "},
        {"hi playername", "playername", "hi playername"},
        {"no placeholder", "bob", "no placeholder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(replacePlayerName(c.text, c.name), c.filled);
    }
    // The time goes in on a 12-hour clock with a space on each side: 15:07:09 becomes " 03:07:09
    // PM ", and hour 0 reads as 12 AM.
    EXPECT_EQ(replaceDateTime("it is datetime", QTime(15, 7, 9)), "it is  03:07:09 PM ");
    EXPECT_EQ(replaceDateTime("DateTime!", QTime(0, 5, 0)), " 12:05:00 AM !");
}

TEST(CannedTalk, EachMenuTakesItsFilesFirstLinesAndHidesTheItemsLeftOver)
{
    TalkRig rig;
    CannedTalk& canned = rig.talk->canned();
    // Before any load, each menu shows its built-in line.
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Kibitz)), QStringList{"Usage (FIBS) online"});
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Sounds)), QStringList{"Extra Sound effects (online)"});
    // 25 kibitz lines show only the first 21 (k0 to k20), while 20 shout lines show the first 19,
    // so each menu has its own bound.
    rig.writeData("kibitz.txt", numberedLines(25, "k"));
    rig.writeData("shouts.txt", numberedLines(20, "s"));
    // A bare CR and a bare LF each end a line.
    rig.writeData("server.txt", "who\rwhois playername\nEdit server.txt");
    canned.load();
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Kibitz)).size(), 21);
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Kibitz)).back(), "k20");
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Shouts)).size(), 19);
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Server)), (QStringList{"who", "whois playername", "Edit server.txt"}));

    // A shorter file hides the items left from the last load, and leading and trailing spaces are
    // kept.
    rig.writeData("kibitz.txt", "  gl  \r\ngg\r\n");
    canned.load();
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Kibitz)), (QStringList{"  gl  ", "gg"}));
    EXPECT_TRUE(rig.terminal.lines.isEmpty());
}

TEST(CannedTalk, AMissingFileIsToldOnceAndLeavesTheOtherMenusWorking)
{
    TalkRig rig;
    CannedTalk& canned = rig.talk->canned();
    rig.writeData("kibitz.txt", "gl\r\n");
    rig.writeData("shouts.txt", "hello all\r\n");
    // Loaded twice, the missing server.txt is reported to the terminal only once, and never
    // through the reporter.
    canned.load();
    canned.load();
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Kibitz)), QStringList{"gl"});
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Shouts)), QStringList{"hello all"});
    // The Server menu keeps its built-in line.
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Server)), QStringList{"Usage FIBS Online"});
    ASSERT_EQ(rig.terminal.lines.size(), 1);
    EXPECT_EQ(rig.terminal.lines.front(), "Cannot read " + QDir::toNativeSeparators(rig.data.filePath("server.txt"))
                                              + ": No such file or directory. The Server menu keeps the lines it had.");
    EXPECT_TRUE(rig.reporter.entries().isEmpty());

    // Each file names itself and its own menu.
    QFile::remove(rig.data.filePath("shouts.txt"));
    // With server.txt back and shouts.txt gone, the message names shouts.txt and the Shouts menu,
    // and that menu keeps "hello all".
    rig.writeData("server.txt", "who\r\n");
    canned.load();
    ASSERT_EQ(rig.terminal.lines.size(), 2);
    EXPECT_EQ(rig.terminal.lines.back(), "Cannot read " + QDir::toNativeSeparators(rig.data.filePath("shouts.txt"))
                                             + ": No such file or directory. The Shouts menu keeps the lines it had.");
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Shouts)), QStringList{"hello all"});
    EXPECT_EQ(visibleCaptions(canned.menu(Menu::Server)), QStringList{"who"});
}

TEST(CannedTalk, AKibitzIsSentWithItsPlaceholdersFilledAndTheOthersGoToTheTypingBox)
{
    TalkRig rig;
    rig.window.show();
    rig.game.tokenPlayer = "bob";
    rig.writeData("kibitz.txt", "gl playername, it is datetime\r\nGL PLAYERNAME\r\nEdit Kibitz.txt\r\n");
    rig.writeData("shouts.txt", "anyone for a 5 pointer?\r\nEdit Shouts.txt\r\n");
    rig.writeData("server.txt", "whois playername\r\n");
    CannedTalk& canned = rig.talk->canned();
    canned.load();

    // A kibitz goes out as "k " plus the filled line plus one space; the token player bob fills in
    // playername, and the time shows as 03:07:09 PM.
    canned.choose(Menu::Kibitz, 0);
    canned.choose(Menu::Kibitz, 1);
    EXPECT_EQ(rig.server.sent, (QStringList{"k gl bob, it is  03:07:09 PM  ", "k GL PLAYERNAME "}));
    EXPECT_TRUE(rig.shell.opened().isEmpty());
    // The item reading Edit Kibitz.txt opens kibitz.txt through the shell instead of sending
    // anything.
    canned.choose(Menu::Kibitz, 2);
    EXPECT_EQ(rig.shell.opened(), QStringList{rig.data.filePath("kibitz.txt")});

    rig.server.sent.clear();
    // Server and Shouts lines are not sent. Each replaces the typing box, with placeholders filled
    // and no trailing space.
    canned.choose(Menu::Server, 0);
    EXPECT_EQ(rig.talk->typed().txtType()->toPlainText(), "whois bob");
    canned.choose(Menu::Shouts, 0);
    EXPECT_EQ(rig.talk->typed().txtType()->toPlainText(), "anyone for a 5 pointer?");
    canned.choose(Menu::Shouts, 1);
    EXPECT_EQ(rig.shell.opened().last(), rig.data.filePath("shouts.txt"));
    EXPECT_TRUE(rig.server.sent.isEmpty());
}

TEST(CannedTalk, OfflineTheKibitzAndServerMenusOpenTheirFilesAndShoutsDoNothing)
{
    TalkRig rig;
    rig.window.show();
    // Clearing both flags puts the client offline.
    rig.server.online = rig.server.connected = false;
    rig.writeData("shouts.txt", "hi\r\n");
    CannedTalk& canned = rig.talk->canned();
    canned.load();
    // Offline, item 0 of Kibitz and of Server opens its file even though neither file was written
    // here, and Shouts does nothing.
    canned.choose(Menu::Kibitz, 0);
    canned.choose(Menu::Server, 0);
    canned.choose(Menu::Shouts, 0);
    EXPECT_EQ(rig.shell.opened(), (QStringList{rig.data.filePath("kibitz.txt"), rig.data.filePath("server.txt")}));
    EXPECT_TRUE(rig.talk->typed().txtType()->toPlainText().isEmpty());
    EXPECT_TRUE(rig.server.sent.isEmpty());
}

TEST(CannedTalk, AKibitzIsNotSentWhileTheKibitzBoxIsHidden)
{
    // The rig window is never shown here, so the kibitz box stays hidden.
    TalkRig rig;
    rig.writeData("kibitz.txt", "gl\r\n");
    rig.talk->canned().load();
    rig.talk->canned().choose(Menu::Kibitz, 0);
    EXPECT_TRUE(rig.server.sent.isEmpty());
    EXPECT_TRUE(rig.shell.opened().isEmpty());
}

TEST(CannedTalk, TheSoundsMenuAsksForTalkingWavsAndSendsOnlyAnExistingSound)
{
    TalkRig rig;
    // Without talking wavs, the user is told to enable them.
    rig.talk->canned().choose(Menu::Sounds, 0);
    EXPECT_EQ(rig.reporter.texts(), QStringList{"Enable talking wavs in Sound Preferences to use this feature"});
    rig.settings.prfTalkingWavs = true;
    // With talking wavs enabled but no sound file present, nothing is sent.
    rig.talk->canned().choose(Menu::Sounds, 0);
    EXPECT_TRUE(rig.server.sent.isEmpty());
    rig.settings.prfDisableSounds = true;
    rig.reporter.clear();
    // With sounds disabled as well, the choice reports nothing.
    rig.talk->canned().choose(Menu::Sounds, 0);
    EXPECT_TRUE(rig.reporter.entries().isEmpty());
}

TEST(CannedTalk, AShiftPressOnTheKibitzBoxPopsUpTheKibitzLines)
{
    TalkRig rig;
    rig.window.show();
    QLineEdit* box = rig.talk->typed().txtkibitz();
    QMenu* menu = rig.talk->canned().menu(Menu::Kibitz);
    // A plain press leaves the menu closed; only a press with Shift opens it.
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(menu->isVisible());
    QTest::mousePress(box, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    EXPECT_TRUE(menu->isVisible());
    // Hidden again so that the popup does not stay open after the test.
    menu->hide();
}
