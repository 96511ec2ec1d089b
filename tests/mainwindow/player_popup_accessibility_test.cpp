// The running program's player popup as a screen reader finds it on the AT-SPI bus, the
// way a user meets it: logged in, a player invited through his invitation window, then
// his row pressed with the right button. A screen reader finds the open popup among the
// program's windows, and its items in it. Runs only under
// tests/support/run_accessibility_tests.sh (a private AT-SPI bus and X server).
#include "online_fixture.h"
#include "lobby/invitations.h"
#include "lobby/invite_window.h"
#include "player_grid_cells.h"
#include "lobby/player_menu.h"
#include "support/atspi/atspi_client.h"
#include <QTest>

namespace {

struct AccessibilityTreeOfTheProgram : OnlineProgram {
    void SetUp() override
    {
        if (!atspiRun())
            GTEST_SKIP() << kAtspiRunner;
        OnlineProgram::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(waitUntilListed(atspi));
    }
    PlayerGrid* grid() const { return mainPlayerGrid(program->window()); }
    QPoint cellOf(const char* name) const { return nameCellOf(grid(), name); }

    // The popup menu among the program's windows, as a screen reader lists them.
    std::optional<AtspiObject> openPopup() const
    {
        for (const AtspiObject& window : atspi.windows()) {
            if (atspi.roleName(window) == QLatin1String("popup menu"))
                return window;
        }
        return std::nullopt;
    }

    AtspiClient atspi;
};

TEST_F(AccessibilityTreeOfTheProgram, ThePlayerPopupIsInTheTreeAfterAnInvitation)
{
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::expect("show savedcount bob ") << FakeFibsServer::expect("invite bob 1");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    logIn(server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellOf("bob").x() >= 0 && grid()->isVisible(); }, 10000));

    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellOf("bob"));
    InviteWindow* invitation = program->invitations().current();
    ASSERT_NE(invitation, nullptr);
    ASSERT_TRUE(atspi.window("Invitation bob")) << atspi.windowNames().join(u',').toStdString();
    QTest::mouseClick(invitation->findChild<QPushButton*>("cmdInvite"), Qt::LeftButton);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->invitations().openWindows().isEmpty(); }, 5000));

    PlayerMenu& menu = program->playerCommands().menu();
    QTest::mousePress(grid()->viewport(), Qt::RightButton, {}, cellOf("bob"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const auto popup = openPopup();
    ASSERT_TRUE(popup) << "the program's windows: " << atspi.windowNames().join(u',').toStdString();
    EXPECT_EQ(atspi.name(*popup), "Player List");
    const QStringList items = atspi.childNames(*popup);
    EXPECT_TRUE(items.contains("Whois") && items.contains("Invite")) << items.join(u',').toStdString();
    menu.hide();
    // A closed popup leaves the tree with the menu.
    EXPECT_FALSE(openPopup());
}

} // namespace
