#include "shell/mainwindow/window_session_ui.h"
#include "window_fixture.h"
#include <QAction>
#include <QLabel>
#include <QToolButton>

using SessionView = WindowFixture;

TEST_F(SessionView, OnlineModeSwitchesTheWiredCommandsAndTheResetSwitchesThemBack)
{
    MainWindow& w = loaded();
    WindowSessionUi ui(w, board, lobby, records);
    for (const char* name : {"mnuConnect", "mnudisconnect", "mnuNew", "mnuWatch", "cmdUndo", "cmdTrophy"})
        ASSERT_TRUE(w.connectCommand(name, [] {})) << name;
    w.neutralizeSettings();

    ui.enterOnlineMode();
    EXPECT_FALSE(w.command("mnuConnect")->isEnabled());
    EXPECT_FALSE(w.command("mnuNew")->isEnabled());
    EXPECT_TRUE(w.command("mnudisconnect")->isEnabled());
    EXPECT_TRUE(w.command("mnuWatch")->isEnabled());
    EXPECT_TRUE(w.button("cmdUndo")->isEnabled());
    EXPECT_FALSE(w.button("cmdTrophy")->isEnabled());

    ui.neutralizeSettings();
    EXPECT_TRUE(w.command("mnuConnect")->isEnabled());
    EXPECT_TRUE(w.command("mnuNew")->isEnabled());
    EXPECT_FALSE(w.command("mnudisconnect")->isEnabled());
    EXPECT_FALSE(w.command("mnuWatch")->isEnabled());
    EXPECT_FALSE(w.button("cmdUndo")->isEnabled());
    EXPECT_TRUE(w.button("cmdTrophy")->isEnabled());
}

TEST_F(SessionView, ShowsWhatTheSessionTellsIt)
{
    MainWindow& w = loaded();
    WindowSessionUi ui(w, board, lobby, records);
    EXPECT_EQ(ui.exitButtonCaption(), "Connect");
    ui.setExitButtonCaption("Disconnect");
    EXPECT_EQ(w.button("cmdExit")->text(), "Disconnect");
    ui.setStatus("Welcome");
    EXPECT_EQ(w.label("lblStatus")->text(), "Welcome");
    ui.showClock("09:15:00 PM");
    EXPECT_EQ(w.label("lblTime")->text(), "09:15:00 PM");
    w.label("lblAll")->setText("12");
    ui.clearPlayerLists();
    EXPECT_EQ(w.label("lblAll")->text(), "0");
    ui.setReadyPicture(true);
    EXPECT_TRUE(w.button("cmdToggleReady")->isChecked());
    ui.showPlayerLists(true);
    w.show();
    EXPECT_TRUE(w.findChild<QWidget*>("picListView")->isVisible());
}
