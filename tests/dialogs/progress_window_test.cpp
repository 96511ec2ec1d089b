// The progress window: its bar follows the percentage within its frame, and it never
// takes the focus.
#include "dialogs/progress_window.h"
#include <QLabel>
#include <gtest/gtest.h>

TEST(ProgressWindow, TheBarFollowsThePercentageClamped)
{
    ProgressWindow window;
    window.showTask("converting to jf.mat..");
    EXPECT_EQ(window.findChild<QLabel*>("Label2")->text(), "converting to jf.mat..");
    EXPECT_EQ(window.fullBarWidth(), 148);
    struct Case {
        int percent;
        int width;
    } cases[] = {{0, 0}, {50, 74}, {100, 148}, {-5, 0}, {250, 148}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        window.showProgress(c.percent);
        EXPECT_EQ(window.barWidth(), c.width);
    }
}

TEST(ProgressWindow, StaysOnTopWithoutFrameOrFocus)
{
    ProgressWindow window;
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
}
