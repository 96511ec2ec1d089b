// Input held while the program waits: clicks, keys and menu choices wait for the end of
// the hold, in their order; the window manager's close comes through, and so does a
// menu item marked to run at once.
#include "platform/input_hold.h"
#include "support/window_system_events.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class Window : public QWidget {
public:
    QPushButton button{QStringLiteral("Roll")};
    QLineEdit line;
    QStringList happened;
    bool closed = false;
    Window()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&button);
        layout->addWidget(&line);
        QObject::connect(&button, &QPushButton::clicked, [this] { happened << QStringLiteral("click"); });
        QObject::connect(&line, &QLineEdit::textEdited, [this](const QString& t) { happened << t; });
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        closed = true;
        event->accept();
    }
};

struct InputHoldTest : ::testing::Test {
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.line.setFocus();
    }
    Window window;
    InputHold input;
};

} // namespace

TEST_F(InputHoldTest, ClicksAndKeysWaitForTheEndOfTheOutermostHoldInTheirOrder)
{
    input.hold();
    input.hold();
    QTest::keyClick(&window.line, Qt::Key_A);
    QTest::mouseClick(&window.button, Qt::LeftButton);
    QTest::keyClick(&window.line, Qt::Key_B);
    QCoreApplication::processEvents();
    input.release();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.happened.isEmpty()) << window.happened.join(" ").toStdString();
    input.release();
    EXPECT_TRUE(window.happened.isEmpty());   // after the handler that waited
    QCoreApplication::processEvents();
    EXPECT_EQ(window.happened, (QStringList{"a", "click", "ab"}));
    // Once let go, input is not held.
    QTest::mouseClick(&window.button, Qt::LeftButton);
    EXPECT_EQ(window.happened.size(), 4);
}

TEST_F(InputHoldTest, TheWindowManagersCloseComesThroughWhileHeld)
{
    input.hold();
    windowManagerCloses(window.windowHandle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.closed);
    input.release();
}

TEST_F(InputHoldTest, AMenuOpensAndItsMarkedItemRunsAtOnceWhileAnyOtherWaits)
{
    QMenu menu;
    QAction* hint = menu.addAction(QStringLiteral("Hint"));
    QAction* exit = menu.addAction(QStringLiteral("Exit"));
    InputHold::runAtOnce(*exit);
    QStringList triggered;
    QObject::connect(hint, &QAction::triggered, [&] { triggered << "hint"; });
    QObject::connect(exit, &QAction::triggered, [&] { triggered << "exit"; });

    input.hold();
    struct Case { QAction* action; QStringList whileHeld; };
    for (const Case& c : {Case{hint, {}}, Case{exit, {"exit"}}}) {
        SCOPED_TRACE(c.action->text().toStdString());
        menu.popup(window.mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(c.action).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(triggered, c.whileHeld);
        EXPECT_FALSE(menu.isVisible());   // the choice closed the menu either way
        triggered.clear();
    }
    input.release();
    QCoreApplication::processEvents();
    EXPECT_EQ(triggered, (QStringList{"hint"}));   // the waiting choice, after the hold
}

TEST_F(InputHoldTest, AMessageBoxOpenedWhileHeldTakesItsAnswer)
{
    input.hold();
    QDialog box(&window);
    QPushButton ok(QStringLiteral("OK"), &box);
    QObject::connect(&ok, &QPushButton::clicked, &box, &QDialog::accept);
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(&ok, Qt::LeftButton);
        QTimer::singleShot(2000, &box, &QDialog::reject);   // the fault: no answer
    });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    QTest::mouseClick(&window.button, Qt::LeftButton);   // the window's own click still waits
    input.release();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.happened, QStringList{"click"});
}
