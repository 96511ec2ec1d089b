#include "window_fixture.h"
#include "found_by_name.h"
#include "screen_room.h"
#include "mainwindow/server_pane.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <functional>
#include <optional>

using WindowLayout = WindowFixture;

namespace {

// The first control that the panes it stands in cut, or squeeze below the size its
// text needs; empty text when every control shows whole.
QString cutControl(QWidget* central)
{
    for (QWidget* w : central->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)
            || qobject_cast<QGroupBox*>(w) || qobject_cast<QPlainTextEdit*>(w);
        if (!control || !w->isVisibleTo(central))
            continue;
        const QString name = w->objectName().isEmpty() ? w->property("text").toString() : w->objectName();
        if (w->width() < w->minimumSizeHint().width() || w->height() < w->minimumSizeHint().height())
            return name + " is squeezed";
        if (qobject_cast<QAbstractButton*>(w) && w->width() < w->sizeHint().width())
            return name + " is narrower than its caption";
        QRect r = w->rect();
        for (QWidget* at = w; at != central; at = at->parentWidget()) {
            r.translate(at->pos());
            if (!at->parentWidget()->rect().contains(r))
                return name + " is cut by " + at->parentWidget()->objectName();
        }
    }
    return {};
}

struct BoardOfStyle : BoardWithMissingFile {
    QSize size;
    QSize boardSize() const override { return size; }
};

} // namespace

TEST_F(WindowLayout, AtItsLeastSizeTheWindowShowsEveryControlWhole)
{
    for (const QSize style : {QSize(500, 380), QSize(640, 480), QSize(900, 650)}) {
        SCOPED_TRACE(std::to_string(style.width()) + "x" + std::to_string(style.height()));
        BoardOfStyle styled;
        styled.size = style;
        MainWindow& w = made(styled);
        ASSERT_TRUE(load());
        state().settings.prfChance = true;   // the winning chances add a row of labels
        const std::pair<const char*, const char*> texts[] = {
            {"lblPlayer1", "You   1500"}, {"lblPlayer2", "GnuBG 1500"}, {"lblScore1", "3"}, {"lblScore2", "4"},
            {"lblpipb", "167"}, {"lblpipw", "158"}, {"lblMatch", "7"}, {"lblwinsB", "51.23%"},
            {"lblwinsW", "48.77%"}, {"lblStatus", "It's your turn to roll or double"}};
        for (const auto& [name, text] : texts)
            foundByName<QLabel>(w, name)->setText(text);
        w.relayOutLabels();
        w.show();
        w.resize(200, 150);   // as small as the user can drag it
        QCoreApplication::processEvents();
        // The least size shows every control whole, as far as the screen has room for it:
        // the window never stays larger than its screen.
        EXPECT_EQ(w.size(), w.minimumSize());
        EXPECT_EQ(w.minimumSize(), w.leastWholeSize().boundedTo(roomOnScreen(w)));
        EXPECT_TRUE(frameOnScreen(w));
        w.resize(w.leastWholeSize());
        QCoreApplication::processEvents();
        EXPECT_GE(w.centralWidget()->width(), style.width());
        EXPECT_EQ(cutControl(w.centralWidget()).toStdString(), "");
        w.close();
        window.reset();
    }
}

TEST_F(WindowLayout, TheWindowWithItsFrameOpensInsideTheScreen)
{
    struct Case {
        const char* what;
        std::optional<QSize> stored;   // pixels; none: the screen's size, the first start's
        bool keepsStoredSize;
    };
    const Case cases[] = {
        {"the first start's size, the screen's", std::nullopt, false},
        {"a size stored on a larger screen", QSize(2000, 1600), false},
        {"a size the screen holds", QSize(700, 700), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stored) {
            store.save("brenvoke", "Preferences", "width", QString::number(c.stored->width() * 15));
            store.save("brenvoke", "Preferences", "height", QString::number(c.stored->height() * 15));
        }
        MainWindow& w = loaded();
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(frameOnScreen(w)) << w.frameGeometry().width() << "x" << w.frameGeometry().height();
        if (c.keepsStoredSize)
            EXPECT_EQ(w.size(), c.stored->expandedTo(w.minimumSize()));
        else
            EXPECT_EQ(w.size(), roomOnScreen(w));
        w.close();
        window.reset();
    }
}

TEST_F(WindowLayout, ANumberUnderAShortNameStaysInsideThePanel)
{
    MainWindow& w = loaded();
    w.show();
    // An opponent with no name yet: his pip count used to stand half past the edge.
    w.label(WindowLabel::Player2)->setText("");
    w.label(WindowLabel::PipsBlack)->setText("167");
    w.label(WindowLabel::PipsWhite)->setText("149");
    w.label(WindowLabel::Score2)->setText("12");
    w.relayOutLabels();
    const QWidget* panel = w.findChild<QWidget*>("Picture2");
    for (WindowLabel each : {WindowLabel::PipsWhite, WindowLabel::Score2}) {
        const QLabel* shown = w.label(each);
        SCOPED_TRACE(shown->objectName().toStdString());
        EXPECT_TRUE(panel->rect().contains(shown->geometry()));
        EXPECT_GE(shown->width(), shown->sizeHint().width());
    }
}

TEST_F(WindowLayout, TheStatusLineShowsEveryTextWholeOrCutWithAnEllipsis)
{
    const QString tooLong = QString("You win the game and get 2 points. Congratulations! ").repeated(4).trimmed();
    struct Case {
        const char* what;
        std::function<void(MainWindow&)> give;
        QString expected;
        bool whole;
    };
    const QString version = "brenvoke Backgammon ver.";
    const Case cases[] = {
        {"the version, after the connection dropped and an empty status",
         [this](MainWindow& w) {
             w.label(WindowLabel::Status)->setText("");
             w.relayOutLabels();
             neutralize();
         },
         version, true},
        {"a text set straight on the label",
         [](MainWindow& w) { w.label(WindowLabel::Status)->setText("It's your turn to roll or double"); },
         "It's your turn to roll or double", true},
        {"a text wider than its room", [&](MainWindow& w) { w.label(WindowLabel::Status)->setText(tooLong); }, tooLong,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow& w = loaded();
        w.show();
        QCoreApplication::processEvents();
        c.give(w);
        QCoreApplication::processEvents();
        const QLabel* status = w.label(WindowLabel::Status);
        EXPECT_TRUE(status->text().startsWith(c.expected));
        const QWidget* panel = w.findChild<QWidget*>("Picture2");
        const QWidget* kibitzRow = w.findChild<QWidget*>("picKibitz");
        EXPECT_TRUE(panel->rect().contains(status->geometry()));
        EXPECT_GT(status->x(), kibitzRow->geometry().right());
        if (c.whole) {
            EXPECT_EQ(status->width(), status->sizeHint().width());
            EXPECT_EQ(status->toolTip(), "");
        } else {
            // Cut where it cannot fit; the whole text stays for the tool tip and a screen reader.
            EXPECT_LT(status->width(), status->sizeHint().width());
            EXPECT_EQ(status->toolTip(), tooLong);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(status))->text(QAccessible::Name),
                      tooLong);
        }
        w.close();
        window.reset();
    }
}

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
