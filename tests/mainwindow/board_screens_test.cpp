#include "mainwindow/board_screens.h"
#include "session/server_connection.h"
#include "session/session_flags.h"
#include "support/recording_sound_player.h"
#include "window_fixture.h"
#include <QDir>

namespace {

// The program folder of this build, with the board styles the art generator drew.
QString builtProgramFolder()
{
    return qEnvironmentVariable("BRENVOKE_PROGRAM_DIR", QStringLiteral(BRENVOKE_BUILD_DATA_DIR));
}

struct DrawnBoard : WindowFixture {
    SessionFlags offline;
    ServerConnection server{offline};   // never opened: the kibitz line sends nothing
    RecordingSoundPlayer sound;
    std::unique_ptr<BoardScreens> drawn;

    MainWindow& makeWith(const QString& programFolder)
    {
        window.reset();   // the window of a case before goes before its board
        drawn.reset();
        prepared(programFolder);
        drawn = std::make_unique<BoardScreens>(BoardScreensParts{reporter, state(), paths, game, *pane, server, 1280, sound});
        madeOverPrepared(*drawn);
        return *window;
    }
};

}

TEST_F(DrawnBoard, TheFirstStartLoadsTheWideScreensStyleAndCalibratesOnce)
{
    if (!QDir(builtProgramFolder() + "/pics/antique").exists())
        GTEST_SKIP() << "no board styles in " << builtProgramFolder().toStdString();
    MainWindow& w = makeWith(builtProgramFolder());
    ASSERT_TRUE(w.load()) << reporter.texts().join("|").toStdString();
    w.show();

    EXPECT_EQ(state().settings.prfBoardStyle, "antique");
    EXPECT_FALSE(drawn->boardSize().isEmpty());
    EXPECT_EQ(w.findChild<QWidget*>("BoardShow")->size(), drawn->boardSize());
    EXPECT_TRUE(state().settings.isAnimInit);
    w.close();
    EXPECT_EQ(stored("prfBoardStyle"), "antique");
    EXPECT_EQ(stored("isAnimInit"), "True");
    EXPECT_NE(stored("speed"), "0");
}

TEST_F(DrawnBoard, AProgramFolderWithoutStylesEndsTheStartWithAMessage)
{
    MainWindow& w = makeWith(program);   // an empty folder
    EXPECT_FALSE(w.load());
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_TRUE(reporter.texts()[0].startsWith(" Oops: Could not find some required files\r\n"));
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store.save(kApplicationName, settingsSection, "prfBoardStyle", c.stored);
        MainWindow& w = makeWith(builtProgramFolder());
        ASSERT_TRUE(w.load()) << reporter.texts().join("|").toStdString();
        EXPECT_EQ(state().settings.prfBoardStyle, c.loaded);
        w.close();
        EXPECT_EQ(stored("prfBoardStyle"), c.loaded);
        window.reset();
        drawn.reset();
    }
}
