// The invitation windows and the player popup menu as a screen reader finds them: on
// the AT-SPI bus, asked through the accessibility registry like any assistive tool
// would, also after an invitation window was answered and closed. Runs only under
// tests/support/run_accessibility_tests.sh, which gives the test a session bus of its
// own with its AT-SPI bus and an X server, and sets BRENVOKE_TEST_ATSPI.
#include "lobby/invitations.h"
#include "lobby/player_commands.h"
#include "lobby/player_menu.h"
#include "lobby_fixtures.h"
#include "lobby_test_fakes.h"
#include "recording_talk.h"
#include "support/atspi/atspi_client.h"
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AccessibilityTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!atspiRun())
            GTEST_SKIP() << kAtspiRunner;
        ASSERT_TRUE(waitUntilListed(atspi));
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    InviteWindow* invite(const char* name)
    {
        InviteWindow* window = invitations.openIncoming(QString::fromLatin1(name), QStringLiteral("5"), {});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
    bool inTree(const QString& name) const
    {
        return QTest::qWaitFor([&] { return atspi.windowNames().contains(name); }, 5000);
    }

    AtspiClient atspi;
    InviteFixture fx;
    Invitations invitations{fx.doors()};
    PanelParts parts;
    PlayerPanel players{parts.doors()};
    RecordingTalk talk;
    QString whoSays;
    PlayerCommands commands{PlayerCommandsParts{parts.server, talk, players, whoSays, nullptr}};
    PlayerMenu menu{PlayerMenuParts{commands, players}};
};

TEST_F(AccessibilityTree, WindowsAndThePopupStayInTheTreeAfterAnInvitationCloses)
{
    // Answered, closed and gone: their places in memory are free again.
    for (const char* name : {"bob", "carol", "dave"}) {
        SCOPED_TRACE(name);
        InviteWindow* window = invite(name);
        ASSERT_TRUE(inTree(QStringLiteral("Invitation ") + QLatin1String(name)));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdInvite")), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return invitations.openWindows().isEmpty(); }, 5000));
        flushDeletes();
    }
    invitations.openIncoming(QStringLiteral("erin"), QStringLiteral("5"), {});
    menu.popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

    EXPECT_TRUE(inTree(QStringLiteral("Invitation erin"))) << atspi.windowNames().join(u',').toStdString();
    // A screen reader finds the popup by its path and reads its items.
    const AtspiObject popup = atspi.objectOf(&menu);
    EXPECT_TRUE(QTest::qWaitFor([&] { return atspi.roleName(popup) == QLatin1String("popup menu"); }, 5000))
        << "the popup menu answers as \"" << atspi.roleName(popup).toStdString() << '"';
    const QStringList items = atspi.childNames(popup);
    EXPECT_TRUE(items.contains("Watch") && items.contains("Friends (Add/Remove)")) << items.join(u',').toStdString();
    menu.hide();
}

} // namespace
