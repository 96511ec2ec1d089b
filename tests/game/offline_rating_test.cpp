/*
 * Checks that a finished offline match moves the local and engine ratings by equal and opposite
 * points, and how the two rating labels read.
 */
#include "game/offline_rating.h"
#include <gtest/gtest.h>

TEST(OfflineRating, AfterWinsAndLosses)
{
    struct Case { int you, gnu, length; bool won; int youAfter, gnuAfter; };
    // In every case the two ratings move by the same amount in opposite directions: 1500 against
    // 1600 over 3 points gains 4 on a win but loses 3 on a loss.
    const Case cases[] = {
        {1500, 1500, 5, true, 1504, 1496},
        {1500, 1600, 3, true, 1504, 1596},
        {1500, 1600, 3, false, 1497, 1603},
        {1600, 1500, 3, true, 1603, 1497},
        {1500, 1500, 1, false, 1498, 1502},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.you << "/" << c.gnu << " " << c.length << (c.won ? " won" : " lost"));
        const OfflineRatings r = updatedRatings({c.you, c.gnu}, c.length, c.won);
        EXPECT_EQ(r.you, c.youAfter);
        EXPECT_EQ(r.gnu, c.gnuAfter);
    }
    EXPECT_EQ(localRatingLabel({1504, 1496}), QStringLiteral("You   1504"));
    EXPECT_EQ(engineRatingLabel({1504, 1496}), QStringLiteral("GnuBG 1496"));
}
