#include "display/board_style.h"
#include "style_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class BoardStyleTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.path();
        fixture::writeStyle(program, "default");
    }
    QString stylePath(const QString& style, const QString& file) const
    {
        return QDir(program).filePath("pics/" + style + "/" + file);
    }
    QTemporaryDir dir;
    QString program;
};

} // namespace

TEST_F(BoardStyleTest, LoadsEveryPictureOfTheStyle)
{
    fixture::writeStyle(program, "wood", {}, QColor(120, 80, 40));
    const StyleLoad load = loadBoardStyle(program, "wood");
    ASSERT_TRUE(load.style) << load.error.toStdString();
    EXPECT_EQ(load.style->name, "wood");
    // These are the fixture's test sprite sizes: for example, a dice sheet 72 by 24 and a cube
    // sheet of seven 16-pixel faces.
    EXPECT_EQ(load.style->board.size(), QSize(fixture::kBoardWidth, fixture::kBoardHeight));
    EXPECT_EQ(load.style->checkers.size(), QSize(20, 40));
    EXPECT_EQ(load.style->cubes.size(), QSize(112, 16));
    EXPECT_EQ(load.style->dice.size(), QSize(72, 24));
    EXPECT_EQ(load.style->trayCheckers.size(), QSize(20, 12));
    EXPECT_EQ(load.style->lowerPanel.image().size(), QSize(fixture::kBoardWidth, 40));
    EXPECT_EQ(load.style->listBackground.image().size(), QSize(64, 48));
    // A copy of the style shows the same pictures.
    const BoardStyle copy = *load.style;
    EXPECT_EQ(copy.listBackground.image().pixel(10, 10), load.style->listBackground.image().pixel(10, 10));
    EXPECT_TRUE(load.style->fromDefault.isEmpty());
}

TEST_F(BoardStyleTest, StyleWithoutBoardTakesItsPicturesFromDefault)
{
    fixture::writeStyle(program, "plain", {"board.jpg"});
    const StyleLoad load = loadBoardStyle(program, "plain");
    ASSERT_TRUE(load.style);
    EXPECT_EQ(load.style->name, "plain");
    // Lacking board.jpg, the style takes board.jpg and the cube, checker, dice and tray pictures
    // from default.
    EXPECT_EQ(load.style->fromDefault,
              (QStringList{"board.jpg", "cubes.bmp", "checkers.bmp", "dice.bmp", "wbflat.bmp"}));
    EXPECT_FALSE(load.style->lowerPanel.isNull());   // the style's own lower panel still counts
}

TEST_F(BoardStyleTest, StyleMissingOnePictureTakesThatOneFromDefault)
{
    fixture::writeStyle(program, "gappy", {"dice.bmp"});
    QFile::resize(stylePath("gappy", "wbflat.bmp"), 0);   // an empty file counts as missing
    const StyleLoad load = loadBoardStyle(program, "gappy");
    ASSERT_TRUE(load.style) << load.error.toStdString();
    // Only the two absent files come from default, and the empty wbflat.bmp counts as absent.
    EXPECT_EQ(load.style->fromDefault, (QStringList{"dice.bmp", "wbflat.bmp"}));
}

TEST_F(BoardStyleTest, NamesTheFileThatIsMissingEverywhere)
{
    struct Case { const char* file; const char* error; };
    const Case cases[] = {
        {"cubes.bmp", "cubes.bmp is missing in pics/bare"},
        {"checkers.bmp", "checkers.bmp is missing in pics/bare"},
        {"data.txt", "data.txt is missing in pics/bare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QDir(program).mkpath("pics/bare");
        fixture::writeStyle(program, "bare", {c.file});
        // Removing default's copy as well leaves no fallback, so the load must fail and name the
        // file.
        QFile::remove(stylePath("default", c.file));
        const StyleLoad load = loadBoardStyle(program, "bare");
        EXPECT_FALSE(load.style);
        EXPECT_EQ(load.error, c.error);
        // Each case restores default and deletes the bare style, so no case depends on the one
        // before it.
        fixture::writeStyle(program, "default");
        QDir(QDir(program).filePath("pics/bare")).removeRecursively();
    }
}

TEST_F(BoardStyleTest, NamesAFileThatIsNoPicture)
{
    fixture::writeStyle(program, "broken");
    QFile f(stylePath("broken", "cubes.bmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a bitmap");
    f.close();
    const StyleLoad load = loadBoardStyle(program, "broken");
    EXPECT_FALSE(load.style);
    // Unlike the missing-file message, this error gives the full relative path of the unreadable
    // file.
    EXPECT_EQ(load.error, "pics/broken/cubes.bmp is not a picture");
}

TEST_F(BoardStyleTest, MissingOrUnreadableListBackgroundIsNamed)
{
    const QString back = QDir(program).filePath("pics/back.jpg");
    struct Case { const char* name; QByteArray content; };
    // A null content writes no file, while "" is a non-null empty array, so it creates an empty
    // file. All three cases must give the same message.
    const Case cases[] = {{"missing", {}}, {"empty", ""}, {"not a picture", "just some text"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(back);
        if (!c.content.isNull()) {
            QFile f(back);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        const StyleLoad load = loadBoardStyle(program, "default");
        EXPECT_FALSE(load.style);
        EXPECT_EQ(load.error, "back.jpg is missing in pics");
    }
}

TEST_F(BoardStyleTest, UnreadableLowerPanelCountsAsNone)
{
    // The lower panel is optional, so an unreadable one leaves it null while the load still
    // succeeds.
    QFile f(stylePath("default", "picTray.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    const StyleLoad load = loadBoardStyle(program, "default");
    ASSERT_TRUE(load.style) << load.error.toStdString();
    EXPECT_TRUE(load.style->lowerPanel.isNull());
}

TEST_F(BoardStyleTest, OnlyExistingStyleFoldersAreStyleNames)
{
    QDir(program).mkpath("pics/backgrounds");
    QDir(program).mkpath("elsewhere");
    fixture::writeStyle(program, "antique");
    struct Case { const char* name; bool valid; };
    // Names are case-sensitive. Empty names, paths with separators, "." and "..", absolute paths,
    // and folders holding no style are all rejected.
    const Case cases[] = {
        {"antique", true}, {"default", true}, {"", false}, {"backgrounds", false}, {"Antique", false},
        {"../elsewhere", false}, {"antique/../default", false}, {"/tmp", false}, {".", false}, {"..", false},
        {"nonesuch", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isStyleName(program, c.name), c.valid);
    }
    // Only folders that hold a style are listed, so backgrounds is left out.
    EXPECT_EQ(availableStyles(program), (QStringList{"antique", "default"}));
    EXPECT_FALSE(loadBoardStyle(program, "../elsewhere").style);
}

TEST_F(BoardStyleTest, FirstStartChoosesByScreenWidth)
{
    // Screens 1024 pixels wide or wider get "antique", and narrower ones get "original small".
    EXPECT_EQ(defaultBoardStyle(1024), "antique");
    EXPECT_EQ(defaultBoardStyle(1023), "original small");
    fixture::writeStyle(program, "antique");
    // An empty or invalid setting falls back to the width default when it is installed. Otherwise
    // it falls back to "default", as the width 800 case shows.
    EXPECT_EQ(resolveBoardStyle(program, "", 1280), "antique");
    EXPECT_EQ(resolveBoardStyle(program, "../../etc", 1280), "antique");
    EXPECT_EQ(resolveBoardStyle(program, "", 800), "default");   // "original small" is not installed here
    EXPECT_EQ(resolveBoardStyle(program, "default", 1280), "default");
}
