#include "display/activity_icon.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

TEST(ActivityIcon, DrawsOneOfThreePicturesOnceAndNothingElse)
{
    ActivityIcon icon;   // not shown: the picture waits for the next paint
    const QColor lit(90, 210, 90);
    icon.showDataArrival(7);
    EXPECT_EQ(icon.pending(), -1);
    icon.showDataArrival(3);
    EXPECT_EQ(icon.pending(), -1);

    icon.showDataArrival(1);
    EXPECT_EQ(icon.pending(), 1);
    const QImage shown = icon.grab().toImage();
    EXPECT_EQ(icon.pending(), -1);
    // Picture 1 lights the two left bars, not the third.
    EXPECT_EQ(QColor(shown.pixel(7, 13)), lit);
    EXPECT_NE(QColor(shown.pixel(12, 13)), lit);

    const QImage later = icon.grab().toImage();
    EXPECT_NE(QColor(later.pixel(7, 13)), lit);
}

// Lines that pour in flip the icon many times before the window paints again: it is
// painted once, with the last picture asked for.
TEST(ActivityIcon, IsPaintedOnceAFrameWithTheLastPicture)
{
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } count;
    ActivityIcon icon;
    icon.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&icon));
    QCoreApplication::processEvents();
    icon.installEventFilter(&count);
    for (int line = 0; line < 1000; ++line)
        icon.showDataArrival(1 + line % 2);
    EXPECT_EQ(count.paints, 0);
    EXPECT_EQ(icon.pending(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon.pending() == -1; }, 5000));
    EXPECT_EQ(count.paints, 1);
}
