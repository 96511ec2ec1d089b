#include "mainwindow/record_windows.h"
#include "mainwindow/window_session_ui.h"
#include "display/activity_icon.h"
#include "window_fixture.h"
#include <QCoreApplication>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using SessionView = WindowFixture;

TEST_F(SessionView, OnlineModeSwitchesTheWiredCommandsAndTheResetSwitchesThemBack)
{
    MainWindow& w = loaded();
    RecordWindows records(w, AwayServer{});
    WindowSessionUi ui(w, board, records);
    using C = Control;
    for (C control : {C::Connect, C::Disconnect, C::New, C::Whois, C::UndoButton, C::NewGameButton})
        ASSERT_TRUE(w.connectCommand(control, [] {})) << objectNameOf(control);
    neutralize();

    // Each command as the online mode leaves it; the reset turns every one around.
    // The Undo menu item is one action with the Undo button, wired with it.
    const std::pair<C, bool> online[] = {{C::Connect, false},   {C::New, false},       {C::Disconnect, true},
                                         {C::Whois, true},      {C::UndoButton, true}, {C::Undo, true},
                                         {C::NewGameButton, false}};
    auto enabled = [&w](C control) {
        return w.command(control) ? w.command(control)->isEnabled() : w.button(control)->isEnabled();
    };
    ui.enterOnlineMode();
    for (const auto& [name, on] : online)
        EXPECT_EQ(enabled(name), on) << objectNameOf(name) << " online";
    life->offline.enter();
    for (const auto& [name, on] : online)
        EXPECT_EQ(enabled(name), !on) << objectNameOf(name) << " offline";
}

TEST_F(SessionView, ShowsWhatTheSessionTellsIt)
{
    MainWindow& w = loaded();
    RecordWindows records(w, AwayServer{});
    WindowSessionUi ui(w, board, records);
    EXPECT_EQ(w.button(Control::ExitButton)->text(), "Connect");
    ui.setExitButtonCaption("Disconnect");
    EXPECT_EQ(w.button(Control::ExitButton)->text(), "Disconnect");
    ui.showClock("09:15:00 PM");
    EXPECT_EQ(w.label(WindowLabel::Clock)->text(), "09:15:00 PM");
    ui.showReady(true);
    EXPECT_TRUE(w.button(Control::ReadyButton)->isChecked());
}

TEST_F(SessionView, TheActivityIconIsDrawnAtTheEndOfTheKibitzRowWhileOnline)
{
    MainWindow& w = loaded();
    RecordWindows records(w, AwayServer{});
    WindowSessionUi ui(w, board, records);
    w.show();
    QCoreApplication::processEvents();
    auto* icon = w.findChild<ActivityIcon*>("Label1");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->parentWidget(), &w.kibitzRow());
    EXPECT_FALSE(icon->isVisible());

    ui.enterOnlineMode();
    QCoreApplication::processEvents();
    ASSERT_TRUE(icon->isVisible());
    // The clock stands before it; nothing of the row comes after it.
    EXPECT_GT(icon->x(), w.label(WindowLabel::Clock)->geometry().right());
    EXPECT_LE(w.kibitzRow().width() - 1 - icon->geometry().right(), 4);
    for (const int phase : {0, 1, 2}) {
        SCOPED_TRACE(phase);
        ui.showActivityIcon(phase);
        // Drawn with the window's next frame, and not kept for the paint after it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return icon->pending() == -1; }, 5000));
    }

    life->offline.enter();
    EXPECT_FALSE(icon->isVisible());
    ui.showActivityIcon(1);
    EXPECT_EQ(icon->pending(), 1);   // its place hidden, nothing is drawn
}
