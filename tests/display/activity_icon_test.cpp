#include "display/activity_icon.h"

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
