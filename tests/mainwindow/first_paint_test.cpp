// What the program leaves until after its first paint: the main window's player grid
// and the text panes' scroll bars.
#include "lobby/player_grid.h"
#include "program_fixture.h"
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Stops the fixture before it finishes startup, so the tests see the window as it is before the
// first paint.
struct FirstPaintProgram : ProgramFixture {
    FirstPaintProgram() { finishesStartup = false; }

    QWidget* playerView() const { return program->window().findChild<QWidget*>("picListView"); }
    QList<Qt::ScrollBarPolicy> panePolicies() const
    {
        QList<Qt::ScrollBarPolicy> policies;
        for (const char* name : {"txtKibitzOutput", "txtShouts", "txtTerminal"}) {
            auto* pane = program->window().findChild<QPlainTextEdit*>(name);
            // A missing pane counts as AlwaysOff, so the comparison fails instead of dereferencing
            // null.
            policies << (pane ? pane->verticalScrollBarPolicy() : Qt::ScrollBarAlwaysOff);
        }
        return policies;
    }
};

// Three entries, one for each pane in the order panePolicies() reads them.
const QList<Qt::ScrollBarPolicy> kAsNeeded(3, Qt::ScrollBarAsNeeded);
const QList<Qt::ScrollBarPolicy> kAlwaysOn(3, Qt::ScrollBarAlwaysOn);

TEST_F(FirstPaintProgram, GridAndScrollBarsComeOnceAfterTheFirstPaint)
{
    EXPECT_EQ(playerView()->findChild<PlayerGrid*>(), nullptr);
    EXPECT_EQ(panePolicies(), kAsNeeded);

    // Called twice to show that a repeat adds no second grid.
    program->finishStartup();
    program->finishStartup();
    EXPECT_EQ(playerView()->findChildren<PlayerGrid*>().size(), 1);
    EXPECT_EQ(panePolicies(), kAlwaysOn);
}

TEST_F(FirstPaintProgram, PlayerListShownEarlyHasItsGridAndItsRows)
{
    // Feeds one player line to the session, which becomes one row in the grid.
    program->sessionWiring().session().lines().splitFibString(
        "5 alice - - 1 0 1523.45 2345 7 1765812345 8.8.8.8 JavaFibs2003 -\r\n");
    // Showing the list before startup finishes builds its grid and turns the scroll bars on early.
    program->window().findChild<QToolButton*>("cmdBoardLobby")->click();
    ASSERT_TRUE(playerView()->isVisible());
    const auto* grid = playerView()->findChild<PlayerGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(panePolicies(), kAlwaysOn);

    // A later finishStartup keeps the grid that already exists.
    program->finishStartup();
    EXPECT_EQ(playerView()->findChildren<PlayerGrid*>().size(), 1);
}

} // namespace
