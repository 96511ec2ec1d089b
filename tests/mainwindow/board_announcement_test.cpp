// The board as a screen reader learns of it: with the platform's accessibility bridge
// on a real AT-SPI bus, each change of what the board shows is an event that carries
// its new description. Runs only under tests/support/run_accessibility_tests.sh, which
// gives the test a session bus with its AT-SPI bus and an X server, and sets
// BRENVOKE_TEST_ATSPI.
#include "display/board_widget.h"
#include "program_fixture.h"
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>

namespace {

struct Announced {
    QObject* object;
    QAccessible::Event type;
    QString description;
};
QList<Announced> announced;

void keepEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    announced.append({event->object(), event->type(), face ? face->text(QAccessible::Description) : QString()});
}

struct AccessibilityTreeOfTheWindow : ProgramFixture {
    void SetUp() override
    {
        if (qEnvironmentVariable("BRENVOKE_TEST_ATSPI") != QLatin1String("1"))
            GTEST_SKIP() << "needs an AT-SPI bus and an X server: run by tests/support/run_accessibility_tests.sh";
        // Asking for the AT-SPI bus starts it; the bridge turns active once it reaches it.
        QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        ProgramFixture::SetUp();
        QAccessible::queryAccessibleInterface(&window());
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "the platform's accessibility bridge never turned active";
        announced.clear();
        QAccessible::installUpdateHandler(keepEvent);
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(nullptr);
        ProgramFixture::TearDown();
    }
};

} // namespace

TEST_F(AccessibilityTreeOfTheWindow, TheBoardAnnouncesEachChangeOfWhatItShows)
{
    BoardWidget* board = program->board().widget();
    program->match().processBoardOutput(
        "board:You:alice:3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:6:2:0:0:1:1:1:0:1:-1:0:25:0:"
        "0:0:0:2:0:0:0");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::any_of(announced.begin(), announced.end(), [&](const Announced& a) {
            return a.object == board && a.type == QAccessible::DescriptionChanged;
        });
    }, 2000));
    const auto last = std::find_if(announced.rbegin(), announced.rend(), [&](const Announced& a) {
        return a.object == board && a.type == QAccessible::DescriptionChanged;
    });
    EXPECT_TRUE(last->description.startsWith("You on roll, dice 6 and 2; cube centred; You 167 pips, alice 167 pips; "
                                             "score 0-0 of 3; You: 2 on 24, 5 on 13"))
        << last->description.toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(board)->text(QAccessible::Name), "Backgammon board");
}
