// The player list in the running program: who lines from the line dispatcher fill the
// main window's grid and counters, and a new board style keeps every row.
#include "lobby/player_grid.h"
#include "program_fixture.h"
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

TEST_F(ProgramFixture, BoardStyleRelayoutKeepsEveryPlayerRow)
{
    LineInput& lines = program->sessionWiring().session().lines();
    lines.splitFibString("5 alice - - 1 0 1523.45 2345 7 1765812345 8.8.8.8 JavaFibs2003 -\r\n"
                         "5 bob carol - 0 0 1700 300 7 1765812345 fibs.example.com MacFIBS -\r\n");
    EXPECT_EQ(window().label(WindowLabel::AllPlayers)->text(), "2");
    EXPECT_EQ(window().label(WindowLabel::ReadyPlayers)->text(), "1");
    const auto* grid = window().findChild<QWidget*>("picListView")->findChild<PlayerGrid*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 2);

    EXPECT_EQ(program->board().setNewBoardStyle(state().settings.prfBoardStyle), QString());
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(window().label(WindowLabel::AllPlayers)->text(), "2");
}

// The lobby's door, and the offline reset through it, empty the grid and its counters.
TEST_F(ProgramFixture, ClearingThePlayerListsEmptiesTheGridAndItsCounters)
{
    const std::pair<const char*, std::function<void()>> clears[] = {
        {"the lobby's door", [this] { program->lobby().clearPlayerLists(); }},
        {"the offline reset", [this] { program->offlineState().enter(); }},
    };
    const auto* grid = window().findChild<QWidget*>("picListView")->findChild<PlayerGrid*>();
    ASSERT_NE(grid, nullptr);
    const WindowLabel counters[] = {WindowLabel::AllPlayers, WindowLabel::ReadyPlayers, WindowLabel::Friends};
    for (const auto& [name, clear] : clears) {
        SCOPED_TRACE(name);
        program->sessionWiring().session().lines().splitFibString(
            "5 alice - - 1 0 1523.45 2345 7 1765812345 8.8.8.8 JavaFibs2003 -\r\n");
        ASSERT_EQ(grid->model()->rowCount(), 1);
        for (WindowLabel counter : counters)
            window().label(counter)->setText("12");

        clear();
        EXPECT_EQ(grid->model()->rowCount(), 0);
        for (WindowLabel counter : counters) {
            SCOPED_TRACE(window().label(counter)->objectName().toStdString());
            EXPECT_EQ(window().label(counter)->text(), "0");
        }
    }
}

// The lobby's door shows and hides the window's player view.
TEST_F(ProgramFixture, TheLobbyShowsAndHidesThePlayerView)
{

    QWidget* view = window().findChild<QWidget*>("picListView");
    program->lobby().showPlayerLists(true);
    window().show();
    EXPECT_TRUE(view->isVisible());
    program->lobby().showPlayerLists(false);
    EXPECT_FALSE(view->isVisible());
}

} // namespace

TEST_F(ProgramFixture, TheGridHeadersShowTheirCaptionsWholeInTheDefaultWindow)
{
    window().findChild<QToolButton*>("cmdBoardLobby")->click();
    QCoreApplication::processEvents();
    auto* grid = window().findChild<QWidget*>("picListView")->findChild<PlayerGrid*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    const QHeaderView* header = grid->horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QString caption = grid->model()->headerData(column, Qt::Horizontal).toString();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(caption) + margins);
    }
}
