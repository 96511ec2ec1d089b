// The running program's window on screens of every size: its least size leaves a
// 1024 by 768 screen room for a window frame, and a stored size larger than the screen
// is fitted into it, also when full screen is left.
#include "program_fixture.h"
#include "screen_room.h"
#include <QAction>
#include <QCoreApplication>
#include <QToolButton>

using ScreenFit = ProgramFixture;

TEST_F(ScreenFit, TheLeastSizeFitsA1024By768ScreenWithAWindowFrame)
{
    // Every tool button is there, the replay's too, on the board of a wide screen.
    for (const char* name : {"cmdUndo", "cmdExit", "cmdBoardLobby", "cmdOpen", "cmdAuto"})
        EXPECT_TRUE(window().findChild<QToolButton*>(name)) << name;
    // Room for the frames of common window managers: a border each side, a title bar.
    const QSize frame(16, 40);
    const QSize least = window().leastWholeSize() + frame;
    EXPECT_LE(least.width(), 1024);
    EXPECT_LE(least.height(), 768);
}

TEST_F(ScreenFit, LeavingFullScreenFitsAStoredSizeLargerThanTheScreen)
{
    state().settings.prfRegSizex = 3000 * 15;
    state().settings.prfRegSizey = 2000 * 15;
    window().command(Control::Full)->trigger();
    window().command(Control::Full)->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(state().settings.prfFullScreen);
    EXPECT_TRUE(frameOnScreen(window()));
    EXPECT_EQ(window().size(), roomOnScreen(window()));
}
