// The notice a screen reader speaks: a notification in a status bar of its own, shown
// anew with each text; texts said within a quarter second are one notice.
#include "platform/screen_reader_notice.h"
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ScreenReaderNoticeShown, IsANotificationInAStatusBarNamedByItsText)
{
    QWidget window;
    auto* notice = new ScreenReaderNotice(&window);
    window.show();
    QSignalSpy shown(notice, &ScreenReaderNotice::noticeShown);
    notice->say("You roll 5 and 3.");
    ASSERT_TRUE(shown.wait(2000));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(notice);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    ASSERT_EQ(bar->childCount(), 1);
    QAccessibleInterface* line = bar->child(0);
    EXPECT_EQ(line->role(), QAccessible::Notification);
    EXPECT_EQ(line->text(QAccessible::Name), "You roll 5 and 3");
    EXPECT_FALSE(line->state().invisible);
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
}

TEST(ScreenReaderNoticeShown, JoinsTheTextsOfOneTurnOnceEachAndSaysEachTurnAnew)
{
    ScreenReaderNotice notice;
    QSignalSpy shown(&notice, &ScreenReaderNotice::noticeShown);
    notice.say("GnuBG rolls 6 and 4.");
    notice.say("  ");
    notice.say("GnuBG moves 24/18 13/9");
    notice.say("GnuBG rolls 6 and 4");   // the same news from a second room
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_EQ(shown.at(0).at(0).toString(), "GnuBG rolls 6 and 4. GnuBG moves 24/18 13/9");
    // The same text again later is news again.
    notice.say("GnuBG moves 24/18 13/9");
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_EQ(notice.shown(), "GnuBG moves 24/18 13/9");
    EXPECT_EQ(shown.size(), 2);
}

} // namespace
