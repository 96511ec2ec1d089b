#include "mainwindow/window_board_ui.h"
#include "window_fixture.h"
#include <QAction>
#include <QLabel>
#include <QToolButton>

using BoardLabels = WindowFixture;

TEST_F(BoardLabels, TheGameWritesTheLabelsAndThePipsFollowTheNames)
{
    MainWindow& w = loaded();
    w.resize(1200, 900);
    w.show();
    WindowBoardUi ui(w);
    ui.setText(BoardUi::Label::Player1, "You");
    ui.setText(BoardUi::Label::Player2, "bob_the_builder");
    ui.setText(BoardUi::Label::PipsBlack, "167");
    ui.setText(BoardUi::Label::Score2, "3");
    ui.setText(BoardUi::Label::Status, "Welcome");

    EXPECT_EQ(w.label("lblPlayer2")->text(), "bob_the_builder");
    EXPECT_EQ(w.label("lblStatus")->text(), "Welcome");
    EXPECT_EQ(w.label("lblpipb")->text(), "167");
    EXPECT_EQ(w.label("lblPlayer1")->x(), qRound(0.5 * 640 + 20));
    EXPECT_EQ(w.label("lblpipb")->x(), w.label("lblScore1")->x());
    EXPECT_EQ(w.label("lblScore2")->width(), w.label("lblpipb")->width());
    const QLabel* p2 = w.label("lblPlayer2");
    EXPECT_EQ(p2->x(), 640 - p2->width() - p2->width() / 2);
}

TEST_F(BoardLabels, AnswersToADoubleAreSwitchedWhenWired)
{
    MainWindow& w = loaded();
    WindowBoardUi ui(w);
    ASSERT_TRUE(w.connectCommand("cmdAccept", [] {}));
    ASSERT_TRUE(w.connectCommand("mnuAccept", [] {}));
    setDoubleAnswers(ui, true);
    EXPECT_TRUE(w.button("cmdAccept")->isEnabled());
    EXPECT_TRUE(w.command("mnuAccept")->isEnabled());
    // Not wired yet: stays off.
    EXPECT_FALSE(w.button("cmdReject")->isEnabled());
    setDoubleAnswers(ui, false);
    EXPECT_FALSE(w.button("cmdAccept")->isEnabled());
}

TEST_F(BoardLabels, TheStatusBlinksUntilStopped)
{
    MainWindow& w = loaded();
    WindowBoardUi ui(w);
    ui.setStatusBlink(true);
    EXPECT_TRUE(ui.isBlinking());
    ui.setStatusBlink(false);
    EXPECT_FALSE(ui.isBlinking());
    ui.showAutoRollPicture(true);
    EXPECT_TRUE(w.button("cmdDouble2")->isChecked());
}
