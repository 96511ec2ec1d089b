#include "mainwindow/main_layout.h"
#include <gtest/gtest.h>

TEST(MainLayout, TheRightPaneTakesTheWidthLeftOfTheBoard)
{
    const auto l = layoutMainWindow({QSize(1200, 1000), QSize(800, 600), 40, 80, 30, 10});
    EXPECT_EQ(l.rightPane, QRect(800, 0, 400, 900));
    EXPECT_EQ(l.shouts.width(), 380);
    EXPECT_EQ(l.terminal.width(), 380);
    EXPECT_EQ(l.listWidth, 360);
}

TEST(MainLayout, ShoutsAndServerPaneShareTheRightPaneAroundTheTypingFrame)
{
    // A right pane 900 pixels high: the client is 1000 high.
    const auto l = layoutMainWindow({QSize(1200, 1000), QSize(800, 600), 40, 80, 30, 10});
    EXPECT_EQ(l.shouts.height(), 358);
    EXPECT_EQ(l.terminal.height(), 358);
    EXPECT_EQ(l.terminal.top() - l.shouts.top(), 438);
    EXPECT_EQ(l.typingFrame.top(), l.terminal.top() - 80);
    EXPECT_EQ(l.countsTop, l.terminal.top() + 358);
}

TEST(MainLayout, TheLowerPanelFillsTheHeightUnderTheBoard)
{
    const auto l = layoutMainWindow({QSize(1200, 1000), QSize(800, 600), 40, 80, 30, 10});
    EXPECT_EQ(l.board, QRect(0, 40, 800, 600));
    EXPECT_EQ(l.lowerPanel, QRect(0, 640, 800, 360));
    EXPECT_EQ(l.kibitzOutput, QRect(0, 0, 376, 330));
    EXPECT_EQ(l.kibitzInput, QRect(0, 330, 376, 30));
    EXPECT_EQ(l.statusTop, 345);
}

TEST(MainLayout, AWindowNarrowerThanTheBoardLeavesNoRightPane)
{
    const auto l = layoutMainWindow({QSize(600, 500), QSize(800, 600), 40, 80, 30, 10});
    EXPECT_EQ(l.rightPane.width(), 0);
    EXPECT_EQ(l.lowerPanel.height(), 0);
}

TEST(MainLayout, NameLabelsCentreScoresAndPipsUnderTheNames)
{
    const auto l = placeNameLabels(600, {100, 81, 40, 30, 120});
    EXPECT_EQ(l.player1, 320);
    EXPECT_EQ(l.player2, 600 - 81 - 40);
    EXPECT_EQ(l.scoreWidth, 40);
    EXPECT_EQ(l.score1, 320 + 50 - 20);
    EXPECT_EQ(l.score2, 479 + 40 - 20);
    EXPECT_EQ(l.pipb, l.score1);
    EXPECT_EQ(l.pipw, l.score2);
    EXPECT_EQ(l.match, 350 + (499 - 350) / 2);
    EXPECT_EQ(l.status, l.match + 15 - 60);
}

namespace {

// Whether the layout of a client area gives every control its need.
bool meetsNeeds(const PaneSizes& base, const PaneNeeds& needs, QSize client)
{
    PaneSizes s = base;
    s.client = client;
    const MainLayout l = layoutMainWindow(s);
    const int countsBottom = l.countsTop + needs.counts.height();
    return client.width() >= needs.toolbarWidth && l.terminal.width() >= needs.counts.width()
        && l.shouts.height() >= needs.textPaneHeight && l.terminal.height() >= needs.textPaneHeight
        && countsBottom <= l.rightPane.height() && s.toolbarHeight + countsBottom <= client.height()
        && l.lowerPanel.height() >= needs.lowerPanelHeight;
}

} // namespace

TEST(MainLayout, TheLeastClientSizeIsTheSmallestThatShowsEveryControlWhole)
{
    struct Case {
        const char* name;
        QSize board;
        PaneNeeds needs;
    };
    const Case cases[] = {
        {"the counts set the width, the lower panel the height", QSize(800, 600), {900, QSize(300, 60), 50, 120}},
        {"the toolbar sets the width", QSize(400, 300), {1100, QSize(200, 60), 50, 100}},
        {"a low board: the panes on the right set the height", QSize(800, 200), {600, QSize(250, 70), 50, 50}},
        {"a tall counts frame", QSize(640, 480), {700, QSize(260, 85), 60, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PaneSizes base{QSize(), c.board, 40, 80, 30, 10};
        const QSize least = minimumClientSize(base, c.needs);
        EXPECT_TRUE(meetsNeeds(base, c.needs, least)) << least.width() << "x" << least.height();
        EXPECT_FALSE(meetsNeeds(base, c.needs, least - QSize(1, 0)));
        EXPECT_FALSE(meetsNeeds(base, c.needs, least - QSize(0, 1)));
        // Larger windows keep every control whole.
        EXPECT_TRUE(meetsNeeds(base, c.needs, least + QSize(37, 53)));
    }
}
