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

    EXPECT_EQ(w.label(WindowLabel::Player2)->text(), "bob_the_builder");
    EXPECT_EQ(w.label(WindowLabel::Status)->text(), "Welcome");
    EXPECT_EQ(w.label(WindowLabel::PipsBlack)->text(), "167");
    EXPECT_EQ(w.label(WindowLabel::Player1)->x(), qRound(0.5 * 640 + 20));
    EXPECT_EQ(w.label(WindowLabel::PipsBlack)->x(), w.label(WindowLabel::Score1)->x());
    EXPECT_EQ(w.label(WindowLabel::Score2)->width(), w.label(WindowLabel::PipsBlack)->width());
    const QLabel* p2 = w.label(WindowLabel::Player2);
    EXPECT_EQ(p2->x(), 640 - p2->width() - p2->width() / 2);
}

TEST_F(BoardLabels, AnswersToADoubleAreSwitchedWhenWired)
{
    MainWindow& w = loaded();
    WindowBoardUi ui(w);
    ASSERT_TRUE(w.connectCommand(Control::AcceptButton, [] {}));
    ASSERT_TRUE(w.connectCommand(Control::Accept, [] {}));
    setDoubleAnswers(ui, true);
    EXPECT_TRUE(w.button(Control::AcceptButton)->isEnabled());
    EXPECT_TRUE(w.command(Control::Accept)->isEnabled());
    // Not wired yet: stays off.
    EXPECT_FALSE(w.button(Control::RejectButton)->isEnabled());
    setDoubleAnswers(ui, false);
    EXPECT_FALSE(w.button(Control::AcceptButton)->isEnabled());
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
    EXPECT_TRUE(w.button(Control::AutoRollButton)->isChecked());
}
