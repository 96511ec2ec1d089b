// The typing box and the kibitz box: Enter sends one line and empties the box.
#include "talk_fixture.h"
#include "lobby/canned_talk.h"
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The chosen option sets the prefix: "shout " for shouts, "k " for kibitz, "whisper " for whisper,
// nothing for the terminal; empty text still sends the bare prefix, or an empty line from the
// terminal.
TEST(TypedTalk, EnterSendsTheTypedTextAsOneLineOfTheChosenKind)
{
    TalkRig rig;
    rig.window.show();
    TypedTalk& typed = rig.talk->typed();
    const struct {
        bool kibitzBox;
        QRadioButton* option;
        const char* text;
        const char* sent;
    } cases[] = {
        {false, typed.opShouts(), "hello all", "shout hello all"},
        {false, typed.opShouts(), "hi\r\nresign", "shout hi resign"},
        {false, typed.opShouts(), "", "shout "},
        {false, typed.opTerminal(), "who ready", "who ready"},
        {false, typed.opTerminal(), "", ""},
        {true, typed.opKibitz(), "nice", "k nice"},
        {true, typed.opKibitz(), "", "k "},
        {true, typed.opWhisper(), "psst\n\nresign", "whisper psst resign"},
        {true, typed.opWhisper(), "", "whisper "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared per row so each row checks only what its own Enter sent.
        rig.server.sent.clear();
        // Clicking the option before typing decides which prefix the Enter uses; kibitz and
        // whisper are typed into the kibitz box.
        c.option->click();
        if (c.kibitzBox) {
            typed.txtkibitz()->setText(c.text);
            QTest::keyClick(typed.txtkibitz(), Qt::Key_Return);
            EXPECT_TRUE(typed.txtkibitz()->text().isEmpty());
        } else {
            typed.txtType()->setPlainText(c.text);
            QTest::keyClick(typed.txtType(), Qt::Key_Return);
            EXPECT_TRUE(typed.txtType()->toPlainText().isEmpty());
        }
        // Exactly one line goes out per Enter, never none and never two.
        EXPECT_EQ(rig.server.sent, QStringList{c.sent});
    }
}

// Choosing the terminal scrolls the server pane to its end once; choosing shouts and pressing the
// send button adds no scroll, and the button sends just what Enter would.
TEST(TypedTalk, TheSendButtonActsAsEnterAndServerShowsTheServerPanesEnd)
{
    TalkRig rig;
    rig.window.show();
    TypedTalk& typed = rig.talk->typed();
    typed.opTerminal()->click();
    EXPECT_EQ(rig.serverPaneScrolls, 1);
    typed.opShouts()->click();
    typed.txtType()->setPlainText("hey");
    typed.cmdShoutsSend()->click();
    EXPECT_EQ(rig.server.sent, QStringList{"shout hey"});
    EXPECT_EQ(rig.serverPaneScrolls, 1);
}

TEST(TypedTalk, WhileDisconnectedEnterSendsNothingSaysSoAndEmptiesTheBox)
{
    TalkRig rig;
    rig.window.show();
    // With the server marked as disconnected, no row may send anything.
    rig.server.connected = false;
    TypedTalk& typed = rig.talk->typed();
    const struct {
        bool kibitzBox;
        QRadioButton* option;
        const char* text;
        // The notice names what was lost (shout, command, kibitz or whisper); blank-only or empty
        // text gets no notice at all.
        const char* said;   // in the server pane; null: nothing
    } cases[] = {
        {false, typed.opShouts(), "hello", "Not connected to a server: the shout was not sent."},
        {false, typed.opShouts(), "  ", nullptr},
        {false, typed.opTerminal(), "who", "Not connected to a server: the command was not sent."},
        {true, typed.opKibitz(), "nice", "Not connected to a server: the kibitz was not sent."},
        {true, typed.opWhisper(), "psst", "Not connected to a server: the whisper was not sent."},
        {true, typed.opKibitz(), "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared per row so each row sees at most its own notice.
        rig.terminal.lines.clear();
        c.option->click();
        if (c.kibitzBox) {
            typed.txtkibitz()->setText(c.text);
            QTest::keyClick(typed.txtkibitz(), Qt::Key_Return);
        } else {
            typed.txtType()->setPlainText(c.text);
            QTest::keyClick(typed.txtType(), Qt::Key_Return);
        }
        EXPECT_EQ(rig.terminal.lines, c.said ? QStringList{c.said} : QStringList{});
    }
    // Checked after all rows: nothing reached the server, both boxes ended up empty, and nothing
    // was reported as an error.
    EXPECT_TRUE(rig.server.sent.isEmpty());
    EXPECT_TRUE(typed.txtType()->toPlainText().isEmpty());
    EXPECT_TRUE(typed.txtkibitz()->text().isEmpty());
    EXPECT_TRUE(rig.reporter.entries().isEmpty());
}

TEST(TypedTalk, AMessageCommandGoesIntoTheTypingBoxForTheUserToFinish)
{
    TalkRig rig;
    rig.window.show();
    // The cursor lands at the end of the put text, position 12 being the length of "message bob ",
    // so typed words are appended there.
    rig.talk->putCommandInTypingBox("message bob ");
    QPlainTextEdit* box = rig.talk->typed().txtType();
    EXPECT_EQ(box->toPlainText(), "message bob ");
    EXPECT_EQ(box->textCursor().position(), 12);
    QTest::keyClicks(box, "see you");
    // The terminal is chosen so the finished command goes out without a prefix.
    rig.talk->typed().opTerminal()->click();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(rig.server.sent, QStringList{"message bob see you"});
}

// A line the program puts into the box goes out as what it is, whatever the box's
// choice was, and the user's own choice comes back after it: a private message is
// never shouted, a canned shout never sent as a raw command.
TEST(TypedTalk, ALinePutIntoTheBoxGoesOutAsWhatItIsWhateverTheChoice)
{
    TalkRig rig;
    rig.window.show();
    // The player name fills the "playername" in the canned server line, so "tell playername "
    // becomes "tell bob ".
    rig.game.tokenPlayer = "bob";
    // The data files end in CRLF; the sent lines show that the line ends are dropped on load.
    rig.writeData("shouts.txt", "anyone for a 5 pointer?\r\n");
    rig.writeData("server.txt", "tell playername \r\n");
    TypedTalk& typed = rig.talk->typed();
    CannedTalk& canned = rig.talk->canned();
    // The canned menus must be loaded before choose can pick an entry.
    canned.load();
    const struct {
        QRadioButton* chosen;     // the user's choice before
        std::function<void()> put;
        const char* typed;
        const char* sent;
    } cases[] = {
        {typed.opShouts(), [&] { rig.talk->putCommandInTypingBox("message bob "); }, "see you later",
         "message bob see you later"},
        {typed.opTerminal(), [&] { rig.talk->putCommandInTypingBox("message bob "); }, "hi", "message bob hi"},
        {typed.opShouts(), [&] { canned.choose(CannedTalk::Menu::Server, 0); }, "gl", "tell bob gl"},
        {typed.opTerminal(), [&] { canned.choose(CannedTalk::Menu::Shouts, 0); }, "", "shout anyone for a 5 pointer?"},
        {typed.opShouts(), [&] { canned.choose(CannedTalk::Menu::Shouts, 0); }, " now", "shout anyone for a 5 pointer? now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        rig.server.sent.clear();
        // The user's choice is clicked before the put, so the put has to override it and then give
        // it back.
        c.chosen->click();
        c.put();
        QTest::keyClicks(typed.txtType(), c.typed);
        QTest::keyClick(typed.txtType(), Qt::Key_Return);
        EXPECT_EQ(rig.server.sent, QStringList{c.sent});
        // Sending the put line restores the choice that was active before it.
        EXPECT_TRUE(c.chosen->isChecked());
        // What the user types next goes out by his choice again.
        rig.server.sent.clear();
        QTest::keyClicks(typed.txtType(), "gg");
        QTest::keyClick(typed.txtType(), Qt::Key_Return);
        // The next typed line follows the restored choice again.
        EXPECT_EQ(rig.server.sent, QStringList{c.chosen == typed.opShouts() ? "shout gg" : "gg"});
    }
}

// Two lines put one after the other, and a choice the user makes himself in between,
// which then stands.
TEST(TypedTalk, TheUsersOwnChoiceAfterAPutLineStands)
{
    TalkRig rig;
    rig.window.show();
    TypedTalk& typed = rig.talk->typed();
    rig.talk->putCommandInTypingBox("message bob ");
    rig.talk->putCommandInTypingBox("message carl ");
    // Two puts in a row: the second replaces the first in the box, and the terminal stays chosen.
    EXPECT_TRUE(typed.opTerminal()->isChecked());
    QTest::keyClick(typed.txtType(), Qt::Key_Return);
    EXPECT_EQ(rig.server.sent, QStringList{"message carl "});
    // After sending, the choice from before the first put (here shouts) comes back, not the
    // terminal the first put had set.
    EXPECT_TRUE(typed.opShouts()->isChecked());

    rig.server.sent.clear();
    rig.talk->putCommandInTypingBox("message bob ");
    // A choice the user clicks after a put stands, so the put line becomes the words of a shout
    // instead of a raw command.
    typed.opShouts()->click();
    QTest::keyClicks(typed.txtType(), "everyone");
    QTest::keyClick(typed.txtType(), Qt::Key_Return);
    EXPECT_EQ(rig.server.sent, QStringList{"shout message bob everyone"});
    EXPECT_TRUE(typed.opShouts()->isChecked());
}
