#include "display/geometry_editor.h"
#include "geometry_file_fixture.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

namespace {

const GeometryFields kGoodFields{"30", "20", "60", "50", "12", "0", "2", "5"};

} // namespace

TEST(GeometryEditorFields, AcceptNumbersOnly)
{
    struct Case { const char* field; bool ok; };
    const Case cases[] = {
        {"30", true}, {" -7 ", true}, {"+3", true}, {"12.5", true}, {".5", true}, {"1e3", true},
        {"2E-1", true}, {"", false}, {"  ", false}, {"abc", false}, {"3 4", false}, {"1e", false}, {"--1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(isEditorNumber(c.field), c.ok);
    }
}

TEST(GeometryEditorFields, ShowTheCurrentGeometry)
{
    EXPECT_EQ(geometryFields(Geometry{1, 2, 3, 4, 5, 6, 7, -8}),
              (GeometryFields{"1", "2", "3", "4", "5", "6", "7", "-8"}));
}

TEST_F(GeometryFileTest, EditorWritesEightKeyLinesAsTyped)
{
    GeometryFields fields = kGoodFields;
    fields[3] = "50.5";
    ASSERT_TRUE(writeGeometryTestFile(files, fields, reporter));
    EXPECT_EQ(read(dir.filePath("data/testdata.txt")), "sp_left 30\r\nsp_top 20\r\nsp_bottom 60\r\nsp_bar 50.5\r\nsp_bearOffx 12\r\n"
                                    "sp_bearOffy 0\r\nsp_chipOffset 2\r\nsp_cubex 5\r\n");
    EXPECT_TRUE(reporter.texts().isEmpty());
}

TEST_F(GeometryFileTest, EditorBadFieldWritesNothing)
{
    ASSERT_TRUE(writeGeometryTestFile(files, kGoodFields, reporter));
    const QByteArray before = read(dir.filePath("data/testdata.txt"));
    GeometryFields fields = kGoodFields;
    fields[6] = "wide";
    EXPECT_FALSE(writeGeometryTestFile(files, fields, reporter));
    EXPECT_EQ(read(dir.filePath("data/testdata.txt")), before);
    EXPECT_EQ(reporter.texts(), QStringList{"Entries must be numeric and no blanks"});
}

TEST_F(GeometryFileTest, EditorSaveKeepsTheTestFileAndCancelDropsIt)
{
    ASSERT_TRUE(writeGeometryTestFile(files, kGoodFields, reporter));
    const QByteArray test = read(dir.filePath("data/testdata.txt"));
    EXPECT_TRUE(keepGeometryTestFile(files, reporter));
    EXPECT_EQ(read(dir.filePath("data/wooddata.txt")), test);
    EXPECT_EQ(read(dir.filePath("data/testdata.txt")), "");
    EXPECT_FALSE(keepGeometryTestFile(files, reporter));   // nothing to keep

    ASSERT_TRUE(writeGeometryTestFile(files, kGoodFields, reporter));
    dropGeometryTestFile(files);
    EXPECT_EQ(read(dir.filePath("data/testdata.txt")), "");
    EXPECT_EQ(read(dir.filePath("data/wooddata.txt")), test);
}

TEST_F(GeometryFileTest, EditorWriteTheDiskHasNoRoomForKeepsTheEarlierTestAndSaysWhy)
{
    ASSERT_TRUE(writeGeometryTestFile(files, kGoodFields, reporter));
    const QByteArray before = read(dir.filePath("data/testdata.txt"));
    GeometryFields fields = kGoodFields;
    fields[0] = "31";

    bool written = true;
    {
        const FileSizeLimit full(0);
        written = writeGeometryTestFile(files, fields, reporter);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(read(dir.filePath("data/testdata.txt")), before);
    EXPECT_EQ(reporter.texts(),
              QStringList{"Cannot save " + QDir::toNativeSeparators(dir.filePath("data/testdata.txt")) + ": File too large"});
}

TEST_F(GeometryFileTest, EditorSaveThatCannotTakeTheGeometrysPlaceSaysSoAndKeepsTheTest)
{
    ASSERT_TRUE(writeGeometryTestFile(files, kGoodFields, reporter));
    const QByteArray test = read(dir.filePath("data/testdata.txt"));
    // A folder where the style's geometry file belongs cannot be replaced by a file.
    QDir(dir.path()).mkpath("data/wooddata.txt/inside");

    EXPECT_FALSE(keepGeometryTestFile(files, reporter));

    EXPECT_EQ(read(dir.filePath("data/testdata.txt")), test);
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_TRUE(reporter.texts().front().startsWith(
        "Cannot save " + QDir::toNativeSeparators(dir.filePath("data/wooddata.txt")) + ": "));
}
