#include "mainwindow/window_session_ui.h"
#include "window_fixture.h"
#include <QAction>
#include <QLabel>
#include <QToolButton>

using SessionView = WindowFixture;

TEST_F(SessionView, OnlineModeSwitchesTheWiredCommandsAndTheResetSwitchesThemBack)
{
    MainWindow& w = loaded();
    WindowSessionUi ui(w, board);
    for (const char* name : {"mnuConnect", "mnudisconnect", "mnuNew", "mnuWhois", "cmdUndo", "cmdTrophy"})
        ASSERT_TRUE(w.connectCommand(name, [] {})) << name;
    w.neutralizeSettings();

    // Each command as the online mode leaves it; the reset turns every one around.
    const std::pair<const char*, bool> online[] = {{"mnuConnect", false}, {"mnuNew", false},
                                                   {"mnudisconnect", true}, {"mnuWhois", true},
                                                   {"cmdUndo", true},       {"cmdTrophy", false}};
    auto enabled = [&w](const char* name) {
        return w.command(name) ? w.command(name)->isEnabled() : w.button(name)->isEnabled();
    };
    ui.enterOnlineMode();
    for (const auto& [name, on] : online)
        EXPECT_EQ(enabled(name), on) << name << " online";
    ui.neutralizeSettings();
    for (const auto& [name, on] : online)
        EXPECT_EQ(enabled(name), !on) << name << " offline";
}

TEST_F(SessionView, ShowsWhatTheSessionTellsIt)
{
    MainWindow& w = loaded();
    WindowSessionUi ui(w, board);
    EXPECT_EQ(w.button("cmdExit")->text(), "Connect");
    ui.setExitButtonCaption("Disconnect");
    EXPECT_EQ(w.button("cmdExit")->text(), "Disconnect");
    ui.showClock("09:15:00 PM");
    EXPECT_EQ(w.label("lblTime")->text(), "09:15:00 PM");
    w.label("lblAll")->setText("12");
    ui.clearPlayerCounters();
    EXPECT_EQ(w.label("lblAll")->text(), "0");
    ui.showReady(true);
    EXPECT_TRUE(w.button("cmdToggleReady")->isChecked());
    ui.showPlayerLists(true);
    w.show();
    EXPECT_TRUE(w.findChild<QWidget*>("picListView")->isVisible());
}
