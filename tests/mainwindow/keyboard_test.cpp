// The main window from the keyboard alone: Tab leaves every box the user types into
// (a tab never reaches the server), and goes through the panes as they stand on screen.
#include "found_by_name.h"
#include "program_fixture.h"
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

struct Keyboard : ProgramFixture {
    void SetUp() override
    {
        ProgramFixture::SetUp();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    // The controls Tab reaches, in its order, from the first one on.
    QStringList tabOrder()
    {
        QStringList names;
        QWidget* start = QApplication::focusWidget();
        for (int i = 0; i < 200; ++i) {
            QWidget* at = QApplication::focusWidget();
            if (!at || (i > 0 && at == start))
                break;
            names << at->objectName();
            QTest::keyClick(at, Qt::Key_Tab);
        }
        return names;
    }
};

} // namespace

TEST_F(Keyboard, TabLeavesTheTypingBoxesAndTypesNothing)
{
    for (const char* name : {"txtType", "txtkibitz"}) {
        SCOPED_TRACE(name);
        QWidget* box = foundByName<QWidget>(window(), name);
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClicks(box, "hi");
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), box);
        const QString typed =
            qobject_cast<QPlainTextEdit*>(box) ? static_cast<QPlainTextEdit*>(box)->toPlainText()
                                               : static_cast<QLineEdit*>(box)->text();
        EXPECT_EQ(typed, "hi");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

TEST_F(Keyboard, TabGoesThroughThePanesAsTheyStand)
{
    foundByName<QWidget>(window(), "cmdDouble")->setFocus();   // on while offline
    const QStringList order = tabOrder();
    // The toolbar, the board, the kibitz pane with its box, then the right pane from its
    // top: the shouts, the typing box and its send button, the server pane.
    const QStringList panes{"cmdDouble",   "cmdTrophy", "cmdBoardLobby", "BoardShow",     "txtKibitzOutput",
                            "txtkibitz", "txtShouts", "txtType",       "cmdShoutsSend", "txtTerminal",
                            "ckAutoScroll"};
    qsizetype last = -1;
    for (const QString& name : panes) {
        const qsizetype at = order.indexOf(name);
        EXPECT_GT(at, last) << name.toStdString() << " in " << order.join(' ').toStdString();
        last = std::max(last, at);
    }
}

// The whole way, from the first tool button on, back to it. The opponent's name is no
// stop while it names no one (AccessibleWindow.NoStopOfTheTabRingIsSilent).
TEST_F(Keyboard, TabGoesThroughTheWindowInThisOrder)
{
    foundByName<QWidget>(window(), "cmdDouble")->setFocus();
    EXPECT_EQ(tabOrder(), (QStringList{"cmdDouble", "cmdTrophy", "cmdExit", "cmdBoardLobby", "cmdOpen", "BoardShow",
                                       "txtKibitzOutput", "txtkibitz", "opKibitz", "txtShouts",
                                       "txtType", "opShouts", "cmdShoutsSend", "txtTerminal", "ckAutoScroll"}));
}
