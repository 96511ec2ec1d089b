// Every window of the running program as a screen reader finds it: on the AT-SPI bus,
// asked through the accessibility registry, with no box, slider, combo box or grid
// left without a name. Runs only under tests/support/run_accessibility_tests.sh, which
// gives the program a session bus with its AT-SPI bus and an X server of its own.
#include "base/web_addresses.h"
#include "dialogs/about_box.h"
#include "dialogs/away_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "lobby/chat_windows.h"
#include "lobby/invitations.h"
#include "lobby/invite_window.h"
#include "lobby/player_menu.h"
#include "online_fixture.h"
#include "player_grid_cells.h"
#include "session/account_dialog.h"
#include "support/atspi/atspi_client.h"
#include "support/qt_print.h"
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

struct AccessibilityTree : OnlineProgram {
    AtspiClient atspi;

    void SetUp() override
    {
        if (!atspiRun())
            GTEST_SKIP() << kAtspiRunner;
        OnlineProgram::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(waitUntilListed(atspi));
    }

    // The unnamed controls of a window, once it is on the screen and in the tree.
    QStringList unnamedIn(QWidget* window)
    {
        if (!window)
            return {QStringLiteral("the window did not open")};
        if (!QTest::qWaitForWindowExposed(window))
            return {QStringLiteral("the window \"%1\" was never shown").arg(window->windowTitle())};
        const AtspiObject object = atspi.objectOf(window);
        if (!QTest::qWaitFor([&] { return !atspi.roleName(object).isEmpty(); }, 5000))
            return {QStringLiteral("the window \"%1\" is not in the tree").arg(window->windowTitle())};
        return atspi.unnamedControls(object);
    }
    static std::string listed(const QStringList& found) { return found.join(QLatin1Char('\n')).toStdString(); }
    // The popup menu among the program's windows, as a screen reader lists them.
    std::optional<AtspiObject> openPopup() const
    {
        for (const AtspiObject& each : atspi.windows()) {
            if (atspi.roleName(each) == QLatin1String("popup menu"))
                return each;
        }
        return std::nullopt;
    }

    void trigger(Control control) { window().command(control)->trigger(); }
    PreferencesDialog* openPreferences()
    {
        window().findChild<QAction*>(QStringLiteral("mnuPreference"))->trigger();
        return program->dialogs().preferences();
    }
    // Online through the scripted server, with bob's invitation and his first tell.
    void goOnlineWithBob(FakeFibsServer& server)
    {
        ASSERT_TRUE(server.listen());
        ASSERT_NE(logIn(server.port()), nullptr);
        ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return program->talk().chats().find("bob") != nullptr; }, 10000));
        ASSERT_NE(program->invitations().current(), nullptr);
    }
    static QList<FakeFibsServer::Step> bobsScript()
    {
        return loginScript()
            << FakeFibsServer::send("bob wants to play a 5 point match with you.\r\n")
            << FakeFibsServer::expect("show savedcount bob ") << FakeFibsServer::send("12 bob psst\r\n")
            << FakeFibsServer::pause(50);
    }
};

} // namespace

TEST_F(AccessibilityTree, TheWalkReportsEachUnnamedControlByRoleAndPath)
{
    QDialog window;
    window.setWindowTitle(QStringLiteral("Walked"));
    auto* layout = new QVBoxLayout(&window);
    const auto add = [&](QWidget* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        layout->addWidget(widget);
        return widget;
    };
    add(new QLineEdit, "bare");
    auto* caption = new QLabel(QStringLiteral("Captioned"));
    layout->addWidget(caption);
    caption->setBuddy(add(new QLineEdit, "captioned"));
    add(new QSlider(Qt::Horizontal), "speed")->setAccessibleName(QStringLiteral("Speed"));
    auto* lengths = static_cast<QComboBox*>(add(new QComboBox, "lengths"));
    lengths->addItems({QStringLiteral(" 3"), QStringLiteral(" 5")});
    auto* frame = static_cast<QGroupBox*>(add(new QGroupBox(QStringLiteral("server")), "frame"));
    auto* inFrame = new QHBoxLayout(frame);
    for (const char* name : {"host", "port"}) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QString::fromLatin1(name));
        inFrame->addWidget(box);
    }
    window.show();

    const QStringList found = unnamedIn(&window);
    const QStringList expected{
        "text at dialog[0] \"Walked\" / text[0] {bare}",
        "combo box named only by its value at dialog[0] \"Walked\" / combo box[4] \"3\" {lengths}",
        "text named only by its frame's title at dialog[0] \"Walked\" / panel[5] \"server\" {frame} / "
        "text[0] \"server\" {host}",
        "text named only by its frame's title at dialog[0] \"Walked\" / panel[5] \"server\" {frame} / "
        "text[1] \"server\" {port}",
    };
    EXPECT_EQ(found, expected) << listed(found);
}

TEST_F(AccessibilityTree, TheLoginWindowNamesEveryControl)
{
    state().settings.prfFirstTimer = false;
    trigger(Control::Connect);
    const QStringList unnamed = unnamedIn(program->sessionWiring().session().loginDialog());
    EXPECT_TRUE(unnamed.isEmpty()) << listed(unnamed);
}

TEST_F(AccessibilityTree, TheAccountWindowNamesEveryControl)
{
    state().settings.prfFirstTimer = true;
    trigger(Control::Connect);
    const QStringList unnamed = unnamedIn(program->sessionWiring().session().accountDialog());
    EXPECT_TRUE(unnamed.isEmpty()) << listed(unnamed);
}

TEST_F(AccessibilityTree, ThePreferencesNameEveryControlOnEveryTab)
{
    // Every tab's page is in the tree, the shown one and the others alike.
    const QStringList unnamed = unnamedIn(openPreferences());
    EXPECT_TRUE(unnamed.isEmpty()) << listed(unnamed);
}

TEST_F(AccessibilityTree, ThePreferencesTabBarReportsTheSelectedTab)
{
    PreferencesDialog* dialog = openPreferences();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    const AtspiObject bar = atspi.objectOf(tabs->tabBar());
    ASSERT_EQ(atspi.roleName(bar), "page tab list");
    for (int chosen : {3, 1, 4, 0}) {
        SCOPED_TRACE(tabs->tabText(chosen).toStdString());
        tabs->setCurrentIndex(chosen);
        QList<AtspiObject> pages = atspi.children(bar);
        pages.removeIf([this](const AtspiObject& page) { return atspi.roleName(page) != "page tab"; });
        ASSERT_EQ(pages.size(), tabs->count());
        for (int i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(atspi.name(pages[i]).toStdString());
            EXPECT_EQ(atspi.name(pages[i]), tabs->tabText(i).trimmed());
            EXPECT_TRUE(atspi.hasState(pages[i], AtspiState::Selectable));
            EXPECT_EQ(atspi.hasState(pages[i], AtspiState::Selected), i == chosen);
        }
    }
}

TEST_F(AccessibilityTree, TheAwayWindowNamesItsText)
{
    state().session.isOnline = true;
    window().enterOnlineMode();
    window().findChild<QAction*>(QStringLiteral("mnuAway"))->trigger();
    const QStringList unnamed = unnamedIn(program->recordWindows().awayDialog());
    EXPECT_TRUE(unnamed.isEmpty()) << listed(unnamed);
}

TEST_F(AccessibilityTree, TheAboutBoxNamesItsLogoCreditsAndLink)
{
    window().findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    AboutBox* about = program->dialogs().about();
    const QStringList unnamed = unnamedIn(about);
    EXPECT_TRUE(unnamed.isEmpty()) << listed(unnamed);
    // The picture and the link are no controls, but a screen reader reads them too.
    for (const char* name : {"picIcon", "lblLink", "Text1"}) {
        SCOPED_TRACE(name);
        const AtspiObject object = atspi.objectOf(about->findChild<QWidget*>(QString::fromLatin1(name)));
        EXPECT_FALSE(atspi.name(object).trimmed().isEmpty()) << atspi.roleName(object).toStdString();
    }
    // The link reads as the host it shows and says where it leads.
    const AtspiObject link = atspi.objectOf(about->findChild<QWidget*>(QStringLiteral("lblLink")));
    EXPECT_EQ(atspi.name(link), makerHost());
    EXPECT_FALSE(atspi.description(link).isEmpty());
}

TEST_F(AccessibilityTree, TheInvitationWindowNamesEveryControl)
{
    FakeFibsServer server(bobsScript());
    goOnlineWithBob(server);
    const QStringList unnamed = unnamedIn(program->invitations().current());
    EXPECT_TRUE(unnamed.isEmpty()) << listed(unnamed);
}

TEST_F(AccessibilityTree, TheChatWindowNamesEveryControl)
{
    FakeFibsServer server(bobsScript());
    goOnlineWithBob(server);
    const QStringList unnamed = unnamedIn(program->talk().chats().find("bob"));
    EXPECT_TRUE(unnamed.isEmpty()) << listed(unnamed);
}

// The player popup as a user meets it: logged in, a player invited through his
// invitation window, then his row pressed with the right button. A screen reader finds
// the open popup among the program's windows, and its items in it.
TEST_F(AccessibilityTree, ThePlayerPopupIsInTheTreeAfterAnInvitation)
{
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::expect("show savedcount bob ") << FakeFibsServer::expect("invite bob 1");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    logIn(server.port());
    PlayerGrid* grid = mainPlayerGrid(window());
    ASSERT_TRUE(QTest::qWaitFor([&] { return nameCellOf(grid, "bob").x() >= 0 && grid->isVisible(); }, 10000));

    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, nameCellOf(grid, "bob"));
    InviteWindow* invitation = program->invitations().current();
    ASSERT_NE(invitation, nullptr);
    ASSERT_TRUE(atspi.window("Invitation bob")) << atspi.windowNames().join(u',').toStdString();
    QTest::mouseClick(invitation->findChild<QPushButton*>("cmdInvite"), Qt::LeftButton);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->invitations().openWindows().isEmpty(); }, 5000));

    PlayerMenu& menu = program->playerWiring().menu();
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, nameCellOf(grid, "bob"));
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

TEST_F(AccessibilityTree, TheMainWindowOfflineNamesEveryControl)
{
    const QStringList unnamed = unnamedIn(&window());
    EXPECT_TRUE(unnamed.isEmpty()) << listed(unnamed);
}

TEST_F(AccessibilityTree, TheMainWindowOnlineNamesEveryControl)
{
    FakeFibsServer server(bobsScript());
    goOnlineWithBob(server);
    const QStringList unnamed = unnamedIn(&window());
    EXPECT_TRUE(unnamed.isEmpty()) << listed(unnamed);
}
