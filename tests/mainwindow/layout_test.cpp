#include "window_fixture.h"
#include "mainwindow/server_pane.h"
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QToolButton>

using WindowLayout = WindowFixture;

TEST_F(WindowLayout, PanesFollowTheWindowsSize)
{
    MainWindow& w = loaded();
    w.resize(1240, 900);
    w.show();
    QCoreApplication::processEvents();
    QWidget* central = w.centralWidget();
    const int paneWidth = central->width() - 640;   // no board style: the board keeps its bare size

    EXPECT_EQ(w.findChild<QWidget*>("picList")->width(), paneWidth);
    EXPECT_EQ(w.findChild<QWidget*>("picList")->geometry().right(), central->width() - 1);
    EXPECT_EQ(w.serverPane().textBox()->width(), qRound(0.95 * paneWidth));
    EXPECT_EQ(w.findChild<QWidget*>("txtShouts")->height(), w.serverPane().textBox()->height());
    EXPECT_EQ(w.findChild<QWidget*>("Picture2")->height(),
              central->height() - 480 - w.findChild<QWidget*>("Picture1")->height());

    w.resize(1400, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.findChild<QWidget*>("picList")->width(), central->width() - 640);
}

TEST_F(WindowLayout, TheToggleSwitchesBetweenBoardAndPlayerList)
{
    MainWindow& w = loaded();
    w.show();
    auto* toggle = w.findChild<QToolButton*>("cmdBoardLobby");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->toolTip(), "Toggle Player List / Board Views");
    QWidget* list = w.findChild<QWidget*>("picListView");
    EXPECT_FALSE(list->isVisible());
    toggle->click();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry(), w.findChild<QWidget*>("BoardShow")->geometry());
    toggle->click();
    EXPECT_FALSE(list->isVisible());
}
