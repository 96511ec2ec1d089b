#include "dialogs/preference_values.h"
#include "support/qt_print.h"
#include <gtest/gtest.h>

TEST(AnimationSlider, PositionsGiveTheirDelays)
{
    struct Case { int position; int delay; };
    const Case cases[] = {{0, 6000}, {250, 3250}, {499, 511}, {500, 500}, {700, 300}, {1000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(animDelayForSlider(c.position), c.delay);
    }
}

TEST(TypedValues, SaveRefusesTheFirstBadValueByName)
{
    struct Case {
        const char* port;
        const char* pause;
        const char* play;
        const char* hints;
        QString refused;   // empty: Save may go on
    };
    const QString port = kPortRefused;
    const Case cases[] = {
        {"4321", "1", "0", "3", {}},
        {"65535", "5", "1", "2", {}},
        {"1", "0", "2", "1", {}},
        {"", "", "0", "0", {}},                     // empty boxes keep their settings
        {"32768", "0.5", "0", "0", {}},             // ports above the 16-bit range work
        {"0", "1", "0", "0", port + " (Port: \"0\")"},
        {"65536", "1", "0", "0", port + " (Port: \"65536\")"},
        {"43a", "1", "0", "0", port + " (Port: \"43a\")"},
        {"4321.5", "1", "0", "0", port + " (Port: \"4321.5\")"},
        {"4321", "5.5", "0", "0", kPauseRefused},
        {"4321", "-1", "0", "0", kPauseRefused},
        {"4321", "soon", "0", "0", kPauseRefused},
        {"4321", "1", "4", "0", kPliesRefused + " (Play)"},
        {"4321", "1", "0", "", kPliesRefused + " (Hints)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.port << " | " << c.pause << " | " << c.play << " | " << c.hints);
        const TypedValues typed{"fibs.com", c.port, c.pause, c.play, c.hints, std::nullopt};
        EXPECT_EQ(checkTypedValues(typed), c.refused);
    }
}

TEST(TypedValues, GeometryBoxesAreCheckedOnceShown)
{
    TypedValues typed{"", "4321", "1", "0", "0", std::array<QString, 8>{"1", "2", "3", "4", "5", "6", "7", "8"}};
    EXPECT_EQ(checkTypedValues(typed), QString());
    (*typed.geometry)[6] = "2 5";
    EXPECT_EQ(checkTypedValues(typed), kGeometryRefused + " (Offset)");
    (*typed.geometry)[6] = "";
    EXPECT_EQ(checkTypedValues(typed), kGeometryRefused + " (Offset)");
}

TEST(TypedValues, StoredValuesAndKeptOnes)
{
    Settings s;
    s.prfHost = "fibs.com";
    s.prfPort = 4321;
    s.prfDelay = 1;
    storeTypedValues({"", "", "", "2", "3", std::nullopt}, s);
    EXPECT_EQ(s.prfHost, "fibs.com");
    EXPECT_EQ(s.prfPort, 4321);
    EXPECT_EQ(s.prfDelay, 1);
    EXPECT_EQ(s.prfGnuPlyEval, 2);
    EXPECT_EQ(s.prfGnuPlyHint, 3);
    storeTypedValues({"tigergammon.com", " 50000 ", "0", "0", "1", std::nullopt}, s);
    EXPECT_EQ(s.prfHost, "tigergammon.com");
    EXPECT_EQ(s.prfPort, 50000);
    EXPECT_EQ(s.prfDelay, 0);
    storeTypedValues({"", "", "5", "0", "1", std::nullopt}, s);
    EXPECT_EQ(s.prfDelay, 5);
    EXPECT_EQ(pauseText(0.5), "0.5");
    EXPECT_EQ(pauseText(1), "1");
}
