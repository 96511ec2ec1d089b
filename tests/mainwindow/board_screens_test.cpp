/*
 * Tests that build the board screens over a window fixture from a chosen program folder and check
 * which board style a start loads, what it reports and what it stores. Each case calls makeWith,
 * which drops the earlier window and board, prepares the fixture for the folder, builds a
 * BoardScreens from the fixture's parts and lays it over the prepared window; each test then calls
 * load() itself. Settings are checked through stored() only after the window closes. The tests
 * that need the built art skip when the build has none.
 */
#include "mainwindow/board_screens.h"
#include "session/server_connection.h"
#include "session/session_flags.h"
#include "support/recording_sound_player.h"
#include "window_fixture.h"
#include <QDir>
#include <QFile>
#include <functional>

namespace {

// The program folder of this build, with the board styles the art generator drew.
QString builtProgramFolder()
{
    // qEnvironmentVariable falls back to the build's data folder when the variable is unset, so a
    // run can point at another program folder.
    return qEnvironmentVariable("BRENVOKE_PROGRAM_DIR", QStringLiteral(BRENVOKE_BUILD_DATA_DIR));
}

struct DrawnBoard : WindowFixture {
    SessionFlags offline;
    ServerConnection server{offline};   // never opened: the kibitz line sends nothing
    RecordingSoundPlayer sound;
    // Held by pointer so each case can drop the board and build a new one over a new window.
    std::unique_ptr<BoardScreens> drawn;

    MainWindow& makeWith(const QString& programFolder)
    {
        window.reset();   // the window of a case before goes before its board
        // The board goes only after its window, the order the comment above asks for.
        drawn.reset();
        prepared(programFolder);
        // Built only after prepared(), and laid over the window by madeOverPrepared before load()
        // is called.
        drawn = std::make_unique<BoardScreens>(BoardScreensParts{reporter, state(), paths, game, *pane, server, 1280, sound});
        madeOverPrepared(*drawn);
        return *window;
    }
};

}

TEST_F(DrawnBoard, TheFirstStartLoadsTheWideScreensStyleAndCalibratesOnce)
{
    // Checking one style's folder stands for the whole set of drawn styles.
    if (!QDir(builtProgramFolder() + "/pics/antique").exists())
        GTEST_SKIP() << "no board styles in " << builtProgramFolder().toStdString();
    MainWindow& w = makeWith(builtProgramFolder());
    ASSERT_TRUE(load()) << reporter.texts().join("|").toStdString();
    w.show();

    EXPECT_EQ(state().settings.prfBoardStyle, "antique");
    EXPECT_FALSE(drawn->boardSize().isEmpty());
    // The board's widget takes exactly the size that the loaded style gives.
    EXPECT_EQ(w.findChild<QWidget*>("BoardShow")->size(), drawn->boardSize());
    EXPECT_TRUE(state().settings.isAnimInit);
    // Closing the window is what writes the settings, so the stored values are read only after it.
    w.close();
    EXPECT_EQ(stored("prfBoardStyle"), "antique");
    EXPECT_EQ(stored("isAnimInit"), "True");
    EXPECT_NE(stored("speed"), "0");
}

TEST_F(DrawnBoard, AProgramFolderWithoutStylesEndsTheStartWithAMessage)
{
    makeWith(program);   // an empty folder
    EXPECT_FALSE(load());
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_TRUE(reporter.texts()[0].startsWith(" Oops: Could not find some required files\r\n"));
    // A start that ends early stores no style at all.
    EXPECT_EQ(stored("prfBoardStyle"), "<missing>");
}

TEST_F(DrawnBoard, TheStoredStyleIsLoadedAtStartAndANameThatIsNoStyleFallsBack)
{
    if (!QDir(builtProgramFolder() + "/pics/original small").exists())
        GTEST_SKIP() << "no board styles in " << builtProgramFolder().toStdString();
    const struct {
        const char* stored;
        const char* loaded;
    } cases[] = {
        {"original small", "original small"},
        {"default", "default"},
        {"../pics/default", "antique"},   // never a path: the wide screen's default
        {"no such style", "antique"},
    };
    // Each case stores its name before the window is made, so load() reads it as the stored style.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store.save(kApplicationName, settingsSection, "prfBoardStyle", c.stored);
        MainWindow& w = makeWith(builtProgramFolder());
        ASSERT_TRUE(load()) << reporter.texts().join("|").toStdString();
        EXPECT_EQ(state().settings.prfBoardStyle, c.loaded);
        w.close();
        EXPECT_EQ(stored("prfBoardStyle"), c.loaded);
        // The board goes after the window, as in makeWith, so the next case starts from nothing.
        window.reset();
        drawn.reset();
    }
}

namespace {

// A program folder with the built default style, the list background, and a style
// "broken" made from the default with one fault.
void makeProgramWithABrokenStyle(const QString& program, const std::function<void(const QDir&)>& breakIt)
{
    const QDir built(builtProgramFolder() + "/pics");
    const QDir pics(program + "/pics");
    // Both styles begin as copies of the default, so the one fault breakIt adds is the only
    // difference.
    for (const char* style : {"default", "broken"}) {
        QDir().mkpath(pics.filePath(style));
        for (const QString& file : QDir(built.filePath("default")).entryList(QDir::Files))
            QFile::copy(built.filePath("default/" + file), pics.filePath(QString(style) + "/" + file));
    }
    // Without the list background the start would fail on a missing file, not on the broken style.
    QFile::copy(built.filePath("back.jpg"), pics.filePath("back.jpg"));
    breakIt(QDir(pics.filePath("broken")));
}

void overwrite(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // An ASSERT here returns from this helper only; the test goes on to the check of the message.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST_F(DrawnBoard, ABrokenStyleFallsBackToTheDefaultStyleWithAMessageNamingItAndTheFile)
{
    if (!QDir(builtProgramFolder() + "/pics/default").exists())
        GTEST_SKIP() << "no board styles in " << builtProgramFolder().toStdString();
    const struct {
        const char* name;
        std::function<void(const QDir&)> breakIt;
        const char* error;
    } cases[] = {
        {"a board picture of the wrong kind", [](const QDir& d) { overwrite(d.filePath("board.jpg"), "not a picture at all\n"); },
         "pics/broken/board.jpg is not a picture"},
        {"a picture too large to decode",
         [](const QDir& d) {
             // The header of the bitmap claims 100000 by 100000 pixels.
             QFile f(d.filePath("cubes.bmp"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             QByteArray bytes = f.readAll();
             // The same four bytes are written into the width and height fields at offsets 18 and
             // 22, and the rest of the file stays as it was.
             const QByteArray huge("\xa0\x86\x01\x00", 4);
             bytes.replace(18, 4, huge).replace(22, 4, huge);
             f.seek(0);
             f.write(bytes);
         },
         "pics/broken/cubes.bmp is not a picture"},
        {"no geometry file", [](const QDir& d) { QFile::remove(d.filePath("data.txt")); },
         "data.txt is missing in pics/broken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, numbered 0, 1 and 2 by its index, so the copies of one
        // case never mix with the next.
        const QString folder = root.filePath(QString("program-%1").arg(&c - cases));
        makeProgramWithABrokenStyle(folder, c.breakIt);
        store.save(kApplicationName, settingsSection, "prfBoardStyle", "broken");
        reporter.clear();
        MainWindow& w = makeWith(folder);
        // A broken style does not end the start: load() still succeeds, over the default style.
        ASSERT_TRUE(load()) << reporter.texts().join("|").toStdString();
        EXPECT_EQ(reporter.texts(), QStringList{QString("The board style \"broken\" cannot be used: %1. "
                                                        "The default style is used instead.")
                                                    .arg(c.error)});
        EXPECT_EQ(state().settings.prfBoardStyle, "default");
        EXPECT_FALSE(drawn->boardSize().isEmpty());
        w.close();
        EXPECT_EQ(stored("prfBoardStyle"), "default");

        // The next start is a plain one.
        reporter.clear();
        // The second start in the same folder reads the stored "default", so it reports nothing.
        makeWith(folder);
        ASSERT_TRUE(load());
        EXPECT_TRUE(reporter.texts().isEmpty()) << reporter.texts().join("|").toStdString();
        window->close();
        window.reset();
        drawn.reset();
    }
}
