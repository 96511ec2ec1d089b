#include "mainwindow/wheel_router.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A window with a player grid of 99 players (100 rows with the header), 20 of them
// fitting, and a text pane beside it.
struct GridWindow : ::testing::Test {
    QWidget window;
    QStandardItemModel model{99, 3};
    QTableView* grid = new QTableView(&window);
    QPlainTextEdit* pane = new QPlainTextEdit(&window);
    WheelRouter router{&window};

    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(pane);
        grid->setModel(&model);
        grid->verticalHeader()->setDefaultSectionSize(20);
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->horizontalHeader()->setFixedHeight(20);
        grid->setFrameShape(QFrame::NoFrame);
        grid->setFixedHeight(21 * 20);
        window.show();
        QApplication::processEvents();
        router.hook();
    }
    int topRow() const { return grid->rowAt(0) + 1; }   // counted as the rule counts them
    void turn(QWidget* over, int rotation)
    {
        const QPoint local(over->width() / 2, over->height() / 2);
        QWheelEvent event(local, over->mapToGlobal(local), QPoint(), QPoint(0, rotation), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    }
};

}

TEST_F(GridWindow, ATurnOverTheGridScrollsAFifthOfItsRows)
{
    ASSERT_EQ(topRow(), 1);
    turn(grid->viewport(), -120);
    EXPECT_EQ(topRow(), 5);
    turn(grid->viewport(), -120);
    EXPECT_EQ(topRow(), 9);
    turn(grid->viewport(), 120);
    EXPECT_EQ(topRow(), 5);
}

TEST_F(GridWindow, ATurnOverTheTextPaneLeavesTheGrid)
{
    turn(pane->viewport(), -120);
    EXPECT_EQ(topRow(), 1);
}

TEST_F(GridWindow, NothingIsRoutedOnceUnhooked)
{
    router.unhook();
    EXPECT_FALSE(router.isHooked());
    // The grid scrolls by itself again, by the desktop's lines per turn.
    turn(grid->viewport(), -120);
    EXPECT_EQ(topRow(), 1 + QApplication::wheelScrollLines());
}
