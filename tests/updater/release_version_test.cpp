#include "updater/release_version.h"
#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(ReleaseVersion, ComparesPartByPartAsNumbers)
{
    using O = std::strong_ordering;
    const struct {
        const char* left;
        const char* right;
        O expected;
    } cases[] = {
        {"1.10.0", "1.9.9", O::greater},
        {"1.9.9", "1.10.0", O::less},
        {"2.0.0", "1.99.99", O::greater},
        {"1.0", "1.0.0", O::equal},
        {"1.0.0", "1", O::equal},
        {"1.0.1", "1.0", O::greater},
        {"1", "1.0.0.1", O::less},
        {"0.0.1", "1.0.0", O::less},
        {"1.02", "1.2", O::equal},
        {"1.010", "1.9", O::greater},
        {"00", "0", O::equal},
        // Beyond any machine integer, still numbers.
        {"1.123456789012345678901234567890", "1.123456789012345678901234567889", O::greater},
        {"99999999999999999999", "100000000000000000000", O::less},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        const auto order = compareVersions(QString::fromLatin1(c.left), QString::fromLatin1(c.right));
        ASSERT_TRUE(order.has_value());
        EXPECT_EQ(*order, c.expected);
    }
}

TEST(ReleaseVersion, RefusesWhatIsNotNumbersJoinedByDots)
{
    const char* malformed[] = {"", ".", "1.", ".1", "1..2", "v1.2", "1.2-beta", "1.2 ", " 1.2", "1,2", "+1", "-1",
                               "1.2.x", "1e3", "0x10", "1.2\n"};
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        const QString version = QString::fromLatin1(text);
        EXPECT_FALSE(isVersion(version));
        EXPECT_FALSE(compareVersions(version, u"1.0.0").has_value());
        EXPECT_FALSE(compareVersions(u"1.0.0", version).has_value());
    }
    // Digits of other scripts are not version numbers either.
    EXPECT_FALSE(isVersion(u"\u0661.\u0662"));
    EXPECT_TRUE(isVersion(u"2.10.1"));
}

} // namespace
