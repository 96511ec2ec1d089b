#include "display/geometry_editor.h"
#include "fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GeometryEditor : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("pics/wood");
        QDir(dir.path()).mkpath("user");
        files = {dir.path(), dir.filePath("user") + "/", "wood"};
        QFile master(files.masterPath());
        ASSERT_TRUE(master.open(QIODevice::WriteOnly));
        master.write("sp_left 30\r\n");
    }
    QByteArray read(const QString& name) const
    {
        QFile f(files.userPath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    QTemporaryDir dir;
    GeometryFiles files;
    RecordingReporter reporter;
    const GeometryFields good{"30", "20", "60", "50", "12", "0", "2", "5"};
};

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

TEST_F(GeometryEditor, WritesEightKeyLinesAsTyped)
{
    GeometryFields fields = good;
    fields[3] = "50.5";
    ASSERT_TRUE(writeGeometryTestFile(files, fields, reporter));
    EXPECT_EQ(read("testdata.txt"), "sp_left 30\r\nsp_top 20\r\nsp_bottom 60\r\nsp_bar 50.5\r\nsp_bearOffx 12\r\n"
                                    "sp_bearOffy 0\r\nsp_chipOffset 2\r\nsp_cubex 5\r\n");
    EXPECT_TRUE(reporter.texts().isEmpty());
}

TEST_F(GeometryEditor, BadFieldWritesNothing)
{
    ASSERT_TRUE(writeGeometryTestFile(files, good, reporter));
    const QByteArray before = read("testdata.txt");
    GeometryFields fields = good;
    fields[6] = "wide";
    EXPECT_FALSE(writeGeometryTestFile(files, fields, reporter));
    EXPECT_EQ(read("testdata.txt"), before);
    EXPECT_EQ(reporter.texts(), QStringList{"Entries must be numeric and no blanks"});
}

TEST_F(GeometryEditor, SaveKeepsTheTestFileAndCancelDropsIt)
{
    ASSERT_TRUE(writeGeometryTestFile(files, good, reporter));
    const QByteArray test = read("testdata.txt");
    EXPECT_TRUE(keepGeometryTestFile(files));
    EXPECT_EQ(read("data.txt"), test);
    EXPECT_EQ(read("testdata.txt"), "(none)");
    EXPECT_FALSE(keepGeometryTestFile(files));   // nothing to keep

    ASSERT_TRUE(writeGeometryTestFile(files, good, reporter));
    dropGeometryTestFile(files);
    EXPECT_EQ(read("testdata.txt"), "(none)");
    EXPECT_EQ(read("data.txt"), test);
}
