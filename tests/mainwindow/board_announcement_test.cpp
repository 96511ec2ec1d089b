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
#include <QHash>
#include <QTest>

namespace {

struct Announced {
    QObject* object;
    QAccessible::Event type;
    QString name;
    QString description;
};
QList<Announced> announced;

void keepEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    announced.append({event->object(), event->type(), face ? face->text(QAccessible::Name) : QString(),
                      face ? face->text(QAccessible::Description) : QString()});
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

// A label or the board set to what it says already announces nothing: each event is
// work for the screen reader, and the window lays its labels out again after every
// change of a caption. A board line repeated, and the layouts after it, say nothing new.
TEST_F(AccessibilityTreeOfTheWindow, ALabelOrTheBoardSetToWhatItSaysAlreadyAnnouncesNothing)
{
    const QString line = QStringLiteral(
        "board:You:alice:3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:6:2:0:0:1:1:1:0:1:-1:0:25:0:"
        "0:0:0:2:0:0:0");
    program->match().processBoardOutput(line);
    QTest::qWait(300);   // the layouts and the board's description that follow the line
    // What each widget says now; an event that says it again is noise.
    QHash<QObject*, std::pair<QString, QString>> said;
    for (QWidget* w : window().findChildren<QWidget*>()) {
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w))
            said[w] = {face->text(QAccessible::Name), face->text(QAccessible::Description)};
    }
    announced.clear();
    for (int i = 0; i < 3; ++i) {
        program->match().processBoardOutput(line);
        window().relayOutLabels();
        QTest::qWait(50);
    }
    QTest::qWait(300);
    QStringList unchanged;
    for (const Announced& a : announced) {
        if (a.type != QAccessible::DescriptionChanged && a.type != QAccessible::NameChanged)
            continue;
        auto& [name, description] = said[a.object];
        QString& before = a.type == QAccessible::NameChanged ? name : description;
        const QString& now = a.type == QAccessible::NameChanged ? a.name : a.description;
        if (now == before)
            unchanged << a.object->objectName() + QStringLiteral(": ") + now;
        before = now;
    }
    EXPECT_TRUE(unchanged.isEmpty()) << unchanged.join(u'\n').toStdString();
}
