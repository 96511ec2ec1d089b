#include "platform/twips.h"
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(Twips, PerPixelFromTheLogicalResolution)
{
    const struct {
        double dpi;
        int expected;
    } cases[] = {{96, 15}, {120, 12}, {144, 10}, {192, 8}, {72, 20}, {100, 14}, {0, 15}, {-1, 15}, {5000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(twipsPerPixelForDpi(c.dpi), c.expected);
    }
}

TEST(Twips, OfTheScreenInBothDirections)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const TwipsPerPixel twips = twipsPerPixel();
    EXPECT_EQ(twips.x, twipsPerPixelForDpi(screen->logicalDotsPerInchX()));
    EXPECT_EQ(twips.y, twipsPerPixelForDpi(screen->logicalDotsPerInchY()));
    if (screen->logicalDotsPerInchX() == 96) {
        EXPECT_EQ(twips.x, 15);
    }
}

} // namespace
