#include "display/geometry.h"
#include "display/geometry_file.h"
#include "geometry_file_fixture.h"
#include "game/checkers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The worked example: checker sheet 40 x 80, tray sheet 15 high, board 500 high.
constexpr SpriteMetrics kMetrics{40, 40, 15, 500};
constexpr Geometry kExample{30, 20, 60, 50, 12, 0, 2, 0};

CheckerPlaces examplePlaces()
{
    const auto places = buildCheckerPlaces(kExample, kMetrics);
    EXPECT_TRUE(places.has_value());
    return places.value_or(CheckerPlaces{});
}

} // namespace

TEST(CheckerPlaces, PointColumnsOfTheWorkedExample)
{
    const CheckerPlaces places = examplePlaces();
    struct Case { int point; int x; };
    const Case cases[] = {{12, 30}, {13, 30}, {7, 240}, {18, 240}, {6, 332}, {19, 332}, {1, 542}, {24, 542}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        for (int slot = 1; slot <= 15; ++slot)
            EXPECT_EQ(places.at(c.point, slot).x, c.x) << "slot " << slot;
    }
}

TEST(CheckerPlaces, StacksOfTheWorkedExample)
{
    const CheckerPlaces places = examplePlaces();
    struct Case { int point; int slot; int y; };
    const Case cases[] = {
        {1, 1, 440}, {1, 2, 400}, {1, 3, 360}, {1, 4, 320}, {1, 5, 280},
        {1, 6, 272}, {1, 10, 432}, {1, 11, 424}, {1, 15, 264},
        {24, 1, 20}, {24, 2, 60}, {24, 3, 100}, {24, 4, 140}, {24, 5, 180},
        {24, 6, 188}, {24, 10, 28}, {24, 11, 36}, {24, 15, 196},
        {26, 1, 34}, {26, 2, 74}, {28, 1, 426}, {28, 2, 386},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point << " slot " << c.slot);
        EXPECT_EQ(places.at(c.point, c.slot).y, c.y);
    }
}

TEST(CheckerPlaces, TraysAndBarsOfTheWorkedExample)
{
    const CheckerPlaces places = examplePlaces();
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(places.at(place::WhiteTray, k), (PixelPlace{594, int16_t(20 + 8 * (k - 1))}));
        EXPECT_EQ(places.at(place::BlackTray, k), (PixelPlace{594, int16_t(472 - 8 * (k - 1))}));
        EXPECT_EQ(places.at(place::BlackBar, k).x, 286);
        EXPECT_EQ(places.at(place::WhiteBar, k).x, 286);
    }
    EXPECT_EQ(places.at(place::WhiteTray, 15).y, 132);
    EXPECT_EQ(places.at(place::BlackTray, 15).y, 360);
    EXPECT_TRUE(places.isTrayX(594));
    EXPECT_FALSE(places.isTrayX(542 + 10));
}

TEST(CheckerPlaces, HalvesGoToTheEvenNeighbour)
{
    // Tray from y 21 with f = 15: 28.5 -> 28, 35.5 -> 36, 43.5 -> 44.
    Geometry g = kExample;
    g.sp_top = 21;
    // Bar between x 240 and 333: 286.5 -> 286.
    g.sp_bar = 51;
    const auto places = buildCheckerPlaces(g, kMetrics);
    ASSERT_TRUE(places);
    EXPECT_EQ(places->at(place::WhiteTray, 1).y, 21);
    EXPECT_EQ(places->at(place::WhiteTray, 2).y, 28);
    EXPECT_EQ(places->at(place::WhiteTray, 3).y, 36);
    EXPECT_EQ(places->at(place::WhiteTray, 4).y, 44);
    EXPECT_EQ(places->at(19, 1).x, 333);
    EXPECT_EQ(places->at(place::BlackBar, 1).x, 286);
    EXPECT_EQ(roundHalfEven(12.5), 12);
    EXPECT_EQ(roundHalfEven(13.5), 14);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
}

TEST(CheckerPlaces, LargeValuesAreSummedWithoutWrapping)
{
    // 16-bit sums would wrap to a small positive x; 32-bit sums find the place off range.
    Geometry g = kExample;
    g.sp_left = 32700;   // point 1 at 32700 + 11 * 42 + 50
    EXPECT_FALSE(buildCheckerPlaces(g, kMetrics));
    g.sp_left = 30;
    g.sp_chipOffset = 3000;    // 11 * 3040 = 33440
    EXPECT_FALSE(buildCheckerPlaces(g, kMetrics));
    g.sp_chipOffset = 2000;    // fits
    EXPECT_TRUE(buildCheckerPlaces(g, kMetrics));
}

TEST(CheckerPlaces, OutOfRangeIndexesGiveOrigin)
{
    const CheckerPlaces places = examplePlaces();
    EXPECT_EQ(places.at(0, 1), PixelPlace{});
    EXPECT_EQ(places.at(29, 1), PixelPlace{});
    EXPECT_EQ(places.at(1, 0), PixelPlace{});
    EXPECT_EQ(places.at(1, 16), PixelPlace{});
}

TEST(GeometryLine, KeyValueRules)
{
    struct Case { const char* line; GeometryLine result; int16_t sp_left; };
    const Case cases[] = {
        {"sp_left 30", GeometryLine::Set, 30},
        {"sp_left=30", GeometryLine::Set, 30},
        {"sp_left = 30", GeometryLine::Set, 30},
        {"   sp_left  ==  30   ", GeometryLine::Set, 30},
        {"sp_left= =30 ", GeometryLine::Set, 30},
        {"sp_left 12.5", GeometryLine::Set, 12},
        {"sp_left 13.5", GeometryLine::Set, 14},
        {"sp_left -7", GeometryLine::Set, -7},
        {"sp_left 1e2", GeometryLine::Set, 100},
        {"SP_LEFT 30", GeometryLine::Ignored, 5},
        {"sp_left 30 px", GeometryLine::Ignored, 5},
        {"sp_left\t30", GeometryLine::Ignored, 5},
        {"sp_left", GeometryLine::Ignored, 5},
        {"", GeometryLine::Ignored, 5},
        {"sp_width 30", GeometryLine::Ignored, 5},
        {"sp_left thirty", GeometryLine::BadValue, 5},
        {"sp_left 32768", GeometryLine::BadValue, 5},
        {"sp_left -32769", GeometryLine::BadValue, 5},
        {"sp_left 32767", GeometryLine::Set, 32767},
        {"sp_left inf", GeometryLine::BadValue, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Geometry g;
        g.sp_left = 5;
        EXPECT_EQ(applyGeometryLine(QString::fromLatin1(c.line), g), c.result);
        EXPECT_EQ(g.sp_left, c.sp_left);
    }
}

TEST(GeometryLine, EveryKeyHasItsField)
{
    const auto g = parseGeometry(u"sp_left 1\r\nsp_top 2\r\nsp_bottom 3\nsp_bar 4\nsp_bearOffx 5\n"
                                 u"sp_bearOffy 6\nsp_chipOffset 7\nsp_cubex 8\nsp_top 9\n",
                                 Geometry{});
    ASSERT_TRUE(g);
    EXPECT_EQ(*g, (Geometry{1, 9, 3, 4, 5, 6, 7, 8}));   // a repeated key takes its last value
}

TEST(GeometryLine, AbsentKeysKeepTheBaseAndBadValuesRefuseTheWhole)
{
    const Geometry base{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(parseGeometry(u"sp_left 30", base), (Geometry{30, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(parseGeometry(u"sp_left 30\nsp_top x\n", base));
}

const QByteArray kExampleFile = "sp_left 30\r\nsp_top 20\r\nsp_bottom 60\r\nsp_bar 50\r\n"
                                "sp_bearOffx 12\r\nsp_bearOffy 9\r\nsp_chipOffset 2\r\nsp_cubex 5\r\n";

TEST_F(GeometryFileTest, CopiesTheMasterToThePerUserFileAndReadsIt)
{
    write(files.masterPath(), kExampleFile);
    EXPECT_EQ(readInto("data.txt"), GeometryRead::Read);
    EXPECT_EQ(read(dir.filePath("data/wooddata.txt")), kExampleFile);
    EXPECT_EQ(geometry, (Geometry{30, 20, 60, 50, 12, 9, 2, 5}));
    EXPECT_EQ(places, examplePlaces());
    EXPECT_TRUE(reporter.texts().isEmpty());
}

TEST_F(GeometryFileTest, KeepsAnExistingPerUserCopyAndRefreshesAnEmptyOne)
{
    write(files.masterPath(), kExampleFile);
    write(dir.filePath("data/wooddata.txt"), "sp_left 77\n");
    readInto("data.txt");
    EXPECT_EQ(geometry.sp_left, 77);

    write(dir.filePath("data/wooddata.txt"), "");
    readInto("data.txt");
    EXPECT_EQ(geometry.sp_left, 30);
    EXPECT_EQ(read(dir.filePath("data/wooddata.txt")), kExampleFile);
}

TEST_F(GeometryFileTest, TestFileIsSeededFromTheMaster)
{
    write(files.masterPath(), kExampleFile);
    EXPECT_EQ(readInto("testdata.txt"), GeometryRead::Read);
    EXPECT_EQ(read(dir.filePath("data/testdata.txt")), kExampleFile);
}

TEST_F(GeometryFileTest, NoCopyAndNoMasterChangesNothing)
{
    geometry.sp_left = 11;
    EXPECT_EQ(readInto("data.txt"), GeometryRead::NoMaster);
    EXPECT_EQ(geometry.sp_left, 11);
    EXPECT_EQ(places, CheckerPlaces{});
    const QString copy = QDir::toNativeSeparators(dir.filePath("data/wooddata.txt"));
    const QString master = QDir::toNativeSeparators(files.masterPath());
    EXPECT_EQ(reporter.texts(), QStringList{"The board style \"wood\" has no checker places: " + copy
                                            + " is missing or empty, and so is " + master
                                            + ", from which it is made. The board goes on with the checker places it had."});

    // A zero-byte copy with no master is named as empty, not as a file that is not there.
    reporter.clear();
    write(dir.filePath("data/wooddata.txt"), "");
    EXPECT_EQ(readInto("data.txt"), GeometryRead::NoMaster);
    EXPECT_EQ(geometry.sp_left, 11);
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_TRUE(reporter.texts()[0].contains(copy + " is missing or empty")) << reporter.texts()[0].toStdString();
}

TEST_F(GeometryFileTest, EmptyMasterBuildsFromTheValuesHeld)
{
    write(files.masterPath(), "");
    geometry = kExample;
    EXPECT_EQ(readInto("data.txt"), GeometryRead::EmptyFile);
    EXPECT_EQ(places, examplePlaces());
    EXPECT_EQ(reporter.texts(), QStringList{QDir::toNativeSeparators(files.masterPath())
                                            + " is empty: it holds no checker places. The board goes on with the "
                                              "checker places it had."});
}

TEST_F(GeometryFileTest, BadValueLeavesThePreviousGeometryAndPlaces)
{
    write(files.masterPath(), kExampleFile);
    ASSERT_EQ(readInto("data.txt"), GeometryRead::Read);
    const Geometry before = geometry;
    const CheckerPlaces placesBefore = places;

    // Each names the file it read, the line at fault, and that the board goes on.
    const QString file = QDir::toNativeSeparators(dir.filePath("data/testdata.txt"));
    const QString goesOn = " The board goes on with the checker places it had.";
    const QString bad = ": the value is no whole number from -32768 to 32767.";
    struct Case { const char* name; QByteArray text; QString expected; };
    const Case cases[] = {
        {"not a number", "sp_left 31\r\nsp_top twenty\r\n", file + ", line 2 \"sp_top twenty\"" + bad + goesOn},
        {"out of 16-bit range", "sp_left 31\nsp_top 40000\n", file + ", line 2 \"sp_top 40000\"" + bad + goesOn},
        {"a huge value is cut", "\nsp_left " + QByteArray(100000, '9') + "\n",
         file + ", line 2 \"sp_left " + QString(32, '9') + "\u2026\" (100008 characters)" + bad + goesOn},
        {"a place beyond 16 bits", "sp_left 32700\n",
         file + " puts checkers beyond the 32767 pixels a checker's place can hold." + goesOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reporter.clear();
        write(dir.filePath("data/testdata.txt"), c.text);
        EXPECT_EQ(readInto("testdata.txt"), GeometryRead::BadValue);
        EXPECT_EQ(geometry, before);
        EXPECT_EQ(places, placesBefore);
        EXPECT_EQ(reporter.texts(), QStringList{c.expected});
    }
}
