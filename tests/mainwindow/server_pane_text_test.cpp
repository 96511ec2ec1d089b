#include "mainwindow/server_pane_text.h"
#include <gtest/gtest.h>

TEST(ServerPaneText, AppendsTheTextAsSentWithALineEnd)
{
    ServerPaneText pane;
    const auto update = pane.show("first line\r\nsecond  line", false);
    EXPECT_EQ(update.change, ServerPaneText::Change::Appended);
    EXPECT_EQ(update.appended, "first line\r\nsecond  line\r\n");
    EXPECT_EQ(pane.text(), "first line\r\nsecond  line\r\n");
}

TEST(ServerPaneText, ATextWithoutAWordShowsNothing)
{
    ServerPaneText pane;
    for (const char* text : {"> ", "", " \r\n>>"}) {
        SCOPED_TRACE(text);
        for (bool holding : {false, true}) {
            const auto update = pane.show(text, holding);
            EXPECT_EQ(update.change, ServerPaneText::Change::None);
            EXPECT_EQ(pane.text(), "");
            EXPECT_EQ(pane.held(), "");
        }
    }
}

TEST(ServerPaneText, TrimsToTheSecondHalfBeforeAppending)
{
    ServerPaneText pane;
    pane.show(QString(20000 - 2, 'a') + "bc", false);  // 20000 + CR LF = 20002 characters
    const QString before = pane.text();

    const auto update = pane.show("next", false);

    EXPECT_EQ(update.change, ServerPaneText::Change::Replaced);
    EXPECT_EQ(pane.text(), before.mid(before.size() / 2) + "next\r\n");
}

TEST(ServerPaneText, HoldsCompactedTextWhileTickedAndPutsItBackAfter)
{
    ServerPaneText pane;
    pane.show("old", false);

    EXPECT_EQ(pane.show("one  two>three", true).change, ServerPaneText::Change::None);
    pane.show(">four five", true);
    EXPECT_EQ(pane.text(), "old\r\n");
    EXPECT_EQ(pane.held(), "old\r\none two three \r\nfour five \r\n");

    const auto update = pane.show("six  >seven", false);
    EXPECT_EQ(update.change, ServerPaneText::Change::Replaced);
    EXPECT_EQ(pane.text(), "old\r\none two three \r\nfour five \r\nsix  >seven\r\n");
    EXPECT_EQ(pane.held(), "");
}

TEST(ServerPaneText, HeldTextPastTheLimitUnticksTheBox)
{
    ServerPaneText pane;
    EXPECT_FALSE(pane.show(QString(19990, 'x'), true).untickHold);
    EXPECT_TRUE(pane.show("more words here", true).untickHold);
}

TEST(ServerPaneText, ClearingKeepsTheHeldText)
{
    ServerPaneText pane;
    pane.show("shown", false);
    pane.show("held", true);
    pane.clear();
    EXPECT_EQ(pane.text(), "");
    EXPECT_EQ(pane.held(), "shown\r\nheld \r\n");
}
