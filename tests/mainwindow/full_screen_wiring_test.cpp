#include "display/board_widget.h"
#include "display/full_screen_window.h"
#include "dialogs/preferences_dialog.h"
#include "program_fixture.h"
#include "screen_room.h"
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

struct FullScreenWiring : ProgramFixture {
    QAction* item() { return window().command(Control::Full); }
    BoardWidget* mainBoard() { return program->board().widget(); }
    FullScreenWindow* full() { return program->board().fullScreenWindow(); }
    void setRegularSize(QSize pixels)
    {
        state().settings.prfRegSizex = pixels.width() * 15;
        state().settings.prfRegSizey = pixels.height() * 15;
    }
};

QImage picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(FullScreenWiring, TheMenuItemShowsTheSameBoardFullScreenAndBack)
{
    ASSERT_NE(item(), nullptr);
    EXPECT_EQ(item()->text(), "Full Screen On");
    EXPECT_TRUE(item()->isEnabled());
    EXPECT_EQ(full(), nullptr);   // made only when first wanted
    // Above the window's least size, as far as the screen holds it.
    const QSize regular = (window().minimumSize() + QSize(60, 40)).boundedTo(roomOnScreen(window()));
    setRegularSize(regular);

    item()->trigger();
    ASSERT_NE(full(), nullptr);
    EXPECT_TRUE(full()->isVisible());
    EXPECT_TRUE(state().settings.prfFullScreen);
    EXPECT_EQ(item()->text(), "Full Screen Off");
    EXPECT_LT(window().height(), regular.height());   // shrunk to the menu window
    EXPECT_EQ(full()->board()->size(), mainBoard()->size());
    const QImage shown = picture(mainBoard());
    EXPECT_EQ(picture(full()->board()), shown);
    EXPECT_FALSE(shown.isNull());

    item()->trigger();
    EXPECT_FALSE(full()->isVisible());
    EXPECT_FALSE(state().settings.prfFullScreen);
    EXPECT_EQ(item()->text(), "Full Screen On");
    EXPECT_EQ(window().size(), regular);

    // Again: the one window comes back.
    FullScreenWindow* first = full();
    item()->trigger();
    EXPECT_EQ(full(), first);
    EXPECT_TRUE(full()->isVisible());
}

TEST_F(FullScreenWiring, LeavingGivesTheRegularGeometryInTwips)
{
    BoardScreens& board = program->board();
    EXPECT_EQ(window().leaveFullScreen(), QRect());   // never shown: nothing to leave
    const QSize regular = (window().minimumSize() + QSize(30, 20)).boundedTo(roomOnScreen(window()));
    setRegularSize(regular);
    window().enterFullScreen();
    const QRect twips = window().leaveFullScreen();
    const QRect g = window().geometry();
    EXPECT_EQ(twips, QRect(g.x() * 15, g.y() * 15, regular.width() * 15, regular.height() * 15));
    // The caller hides the window; leaving alone does not.
    EXPECT_TRUE(full()->isVisible());
    board.hideFullScreenWindow();
    EXPECT_FALSE(full()->isVisible());
}

TEST_F(FullScreenWiring, PressesOnTheFullScreenBoardGoToTheMainBoardsHandlers)
{
    item()->trigger();
    ASSERT_NE(full(), nullptr);
    QList<BoardPress> presses;
    QObject::connect(mainBoard(), &BoardWidget::pressed, mainBoard(), [&](const BoardPress& p) { presses << p; });
    const QPoint at(full()->board()->width() - 30, 40);
    QTest::mouseClick(full()->board(), Qt::RightButton, Qt::ShiftModifier, at);
    ASSERT_EQ(presses.size(), 1);
    // Both boards are screens of the one display, which tells what lies under the press.
    const BoardDisplay& shared = program->board().display();
    const BoardPress expected = shared.pressAt(Qt::RightButton, at);
    EXPECT_EQ(presses[0].button, BoardPress::Right);
    EXPECT_EQ(presses[0].checkerPlaces, expected.checkerPlaces);
    EXPECT_TRUE(presses[0].rightHalf);
}

// While the board is full screen its labels follow the game as the main window's do,
// and online its status line shows each line the server sends.
TEST_F(FullScreenWiring, TheFullScreenLabelsFollowTheGameAndTheServersLines)
{
    item()->trigger();
    ASSERT_NE(full(), nullptr);
    ASSERT_TRUE(full()->isVisible());
    state().session.isOnline = true;
    LineInput& server = program->sessionWiring().session().lines();

    server.splitFibString("board:You:bob:5:1:3:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:1:0:0:1:"
                          "1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0");
    EXPECT_EQ(full()->label(GameLabel::Player2)->text(), window().label(WindowLabel::Player2)->text());
    EXPECT_EQ(full()->label(GameLabel::Player2)->text(), "bob");
    EXPECT_EQ(full()->label(GameLabel::Score2)->text(), window().label(WindowLabel::Score2)->text());
    EXPECT_EQ(full()->label(GameLabel::Status)->text(), window().label(WindowLabel::Status)->text());

    server.splitFibString("Somebody says something.");
    EXPECT_EQ(full()->label(GameLabel::Status)->text(), "Somebody says something.");

    // Offline the full-screen status keeps what it had; the other labels still follow.
    state().session.isOnline = false;
    program->match().showStatus("Offline status");
    EXPECT_EQ(full()->label(GameLabel::Status)->text(), "Somebody says something.");
}

// Options, "Background Image": off until the board is full screen, then the pictures
// wide enough for the screen, one of which the user picks; off again afterwards.
TEST_F(FullScreenWiring, TheBackgroundMenuOffersThePicturesWhileFullScreen)
{
    QMenu& menu = window().backgroundMenu();
    EXPECT_EQ(menu.title(), "Background Image");
    EXPECT_FALSE(menu.isEnabled());
    ASSERT_EQ(menu.actions().size(), 15);
    EXPECT_EQ(menu.actions().front()->text(), "empty");

    item()->trigger();
    EXPECT_TRUE(menu.isEnabled());
    const QStringList offered = full()->backgroundChoices();
    ASSERT_FALSE(offered.isEmpty());
    QStringList shown;
    for (QAction* a : menu.actions())
        if (a->isVisible())
            shown << a->text();
    EXPECT_EQ(shown, offered);

    QAction* last = menu.actions()[offered.size() - 1];
    last->trigger();
    EXPECT_EQ(state().settings.prfBackground, offered.last());

    item()->trigger();
    EXPECT_FALSE(menu.isEnabled());
}

// A new board style leaves full screen before it loads, as the switch does.
TEST_F(FullScreenWiring, ANewBoardStyleLeavesFullScreen)
{
    item()->trigger();
    ASSERT_TRUE(full()->isVisible());
    window().command(Control::Preference)->trigger();
    PreferencesDialog* preferences = program->dialogs().preferences();
    ASSERT_NE(preferences, nullptr);
    auto* styles = preferences->findChild<QComboBox*>("comboBoards");
    ASSERT_NE(styles, nullptr);
    const QString other = state().settings.prfBoardStyle == "antique" ? "default" : "antique";
    styles->setCurrentText(other);
    ASSERT_EQ(styles->currentText(), other);
    preferences->save();

    EXPECT_EQ(state().settings.prfBoardStyle, other);
    EXPECT_FALSE(state().settings.prfFullScreen);
    EXPECT_FALSE(full()->isVisible());
    EXPECT_EQ(item()->text(), "Full Screen On");
    EXPECT_FALSE(window().backgroundMenu().isEnabled());
}

// In full screen the main window is the menu strip over the board: minimised, it takes
// the full-screen board with it, restored, it brings it back; the right pane with the
// talk and the server pane shows only while it is maximised. Outside full screen the
// window's state leaves the full-screen board hidden and the right pane shown.
TEST_F(FullScreenWiring, TheWindowsStateTakesTheFullScreenBoardAndTheRightPaneWithIt)
{
    QWidget* rightPane = window().findChild<QWidget*>("picList");
    ASSERT_NE(rightPane, nullptr);
    item()->trigger();
    ASSERT_TRUE(full()->isVisible());
    const struct {
        const char* what;
        void (QWidget::*show)();
        bool fullScreenShown;
        bool rightPaneShown;
    } inFullScreen[] = {
        {"shown as the menu strip", &QWidget::showNormal, true, false},
        {"minimised", &QWidget::showMinimized, false, false},
        {"restored", &QWidget::showNormal, true, false},
        {"maximised", &QWidget::showMaximized, true, true},
        {"minimised from maximised", &QWidget::showMinimized, false, false},
        {"maximised again", &QWidget::showMaximized, true, true},
        {"restored from maximised", &QWidget::showNormal, true, false},
    };
    for (const auto& step : inFullScreen) {
        SCOPED_TRACE(step.what);
        (window().*step.show)();
        QCoreApplication::processEvents();
        EXPECT_EQ(full()->isVisible(), step.fullScreenShown);
        if (!window().isMinimized()) {
            EXPECT_EQ(rightPane->isVisible(), step.rightPaneShown);
        }
    }

    item()->trigger();
    ASSERT_FALSE(state().settings.prfFullScreen);
    EXPECT_FALSE(full()->isVisible());
    EXPECT_TRUE(rightPane->isVisible());
    window().showMinimized();
    window().showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(full()->isVisible());
    EXPECT_TRUE(rightPane->isVisible());
}
