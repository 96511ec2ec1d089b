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
#include "support/recording_window_manager.h"
#include "talk_fixture.h"
#include "support/qt_print.h"
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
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
    Invitations invitations{fx.doors(), fx.owner};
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

// The grid reads as a named table of the columns a user sees: the status pictures
// say the status, and the hidden column that only orders the rows is not there.
TEST_F(AccessibilityTree, PlayerGridIsANamedTableOfTheColumnsShown)
{
    QWidget host;
    host.setWindowTitle(QStringLiteral("players"));
    host.resize(900, 300);
    players.addGrid(&host);
    players.whoLine(testPlayer("carol", 1700, PlayerStatus::Ready));
    players.whoLine(testPlayer("bob", 1600, PlayerStatus::Playing));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const auto window = atspi.window(QStringLiteral("players"));
    ASSERT_TRUE(window);
    const auto table = atspi.find(*window, QStringLiteral("table"));
    ASSERT_TRUE(table);

    EXPECT_EQ(atspi.name(*table), "Player List");
    EXPECT_TRUE(atspi.description(*table).contains("rating")) << atspi.description(*table).toStdString();
    EXPECT_EQ(atspi.columnCount(*table), 9);
    EXPECT_FALSE(atspi.childNames(*table).contains("Ready1700")) << atspi.childNames(*table).join(u',').toStdString();
    const struct {
        int row;
        int column;
        const char* name;
    } cells[] = {{0, 0, "Ready"}, {1, 0, "Playing"}, {0, 1, "carol"}, {0, 4, "Not a friend"}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.name);
        EXPECT_EQ(atspi.name(atspi.cell(*table, cell.row, cell.column)), cell.name);
    }
    EXPECT_EQ(atspi.name(atspi.columnHeader(*table, 0)), "Status icon");
}

// A screen reader reads each fact of the invitation window with its caption and what it
// is, the length box with "Match Length", and the flag by its country.
TEST_F(AccessibilityTree, InvitationWindowReadsEachFactWithItsCaption)
{
    QTemporaryDir programDir;
    QDir(programDir.path()).mkpath(QStringLiteral("pics/flags"));
    QImage flag(6, 4, QImage::Format_RGB32);
    flag.fill(Qt::red);
    ASSERT_TRUE(flag.save(QDir(programDir.path()).filePath(QStringLiteral("pics/flags/Germany.jpg")), "PNG"));
    Invitations own{fx.doorsWithProgramFolder(programDir.path()), fx.owner};
    own.processDblClick({QStringLiteral("bob"), QStringLiteral("1723"), QStringLiteral("812"), false,
                         QStringLiteral("Germany"), QStringLiteral("BRENVOKE"), PlayerStatus::Ready});
    const auto window = atspi.window(QStringLiteral("Invitation bob"));
    ASSERT_TRUE(window) << atspi.windowNames().join(u',').toStdString();

    const struct {
        const char* role;
        const char* value;
        const char* caption;
    } facts[] = {{"label", "1723", "rating"},     {"label", "812", "experience"}, {"label", "BRENVOKE", "client"},
                 {"label", "Germany", "location"}, {"label", "?", "dropped"},     {"combo box", " 1", "Match Length"}};
    for (const auto& fact : facts) {
        SCOPED_TRACE(fact.caption);
        const auto shown = atspi.find(*window, QString::fromLatin1(fact.role), QString::fromLatin1(fact.value));
        ASSERT_TRUE(shown);
        QStringList captions;
        for (const AtspiObject& label : atspi.related(*shown, AtspiRelation::LabelledBy))
            captions.append(atspi.name(label));
        EXPECT_EQ(captions, QStringList{fact.caption});
        EXPECT_FALSE(atspi.description(*shown).isEmpty());
    }
    const auto box = atspi.find(*window, QStringLiteral("combo box"));
    ASSERT_TRUE(box);
    const auto typing = atspi.find(*box, QStringLiteral("text"));
    ASSERT_TRUE(typing);
    EXPECT_EQ(atspi.name(*typing), "Match Length");
    const auto picture = atspi.find(*window, QStringLiteral("graphic"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(atspi.name(*picture), "Flag of Germany");
}

// An incoming invitation and a player's first line arrive as windows of their own kind
// (a dialog and a frame), raised above the others, with the window manager asked to show
// them to the user, while the focus stays where the user types.
TEST_F(AccessibilityTree, ArrivingWindowsAreRaisedWindowsTheWindowManagerIsAskedToShow)
{
    RecordingWindowManager windowManager;
    ASSERT_TRUE(windowManager.start()) << "another window manager runs on this display";
    TalkRig rig;
    TalkLine firstLine;
    firstLine.kind = TalkLine::Kind::Say;
    firstLine.partner = firstLine.speaker = QStringLiteral("carol");
    firstLine.text = QStringLiteral(" hi");
    InviteWindow* invitation = invitations.openIncoming(QStringLiteral("bob"), QStringLiteral("5"), {});
    rig.talk->showTalk(firstLine);
    ChatWindow* chat = rig.talk->chats().find(QStringLiteral("carol"));
    ASSERT_NE(chat, nullptr);

    const struct {
        QWidget* window;
        const char* name;
        const char* role;
    } arrived[] = {{invitation, "Invitation bob", "dialog"}, {chat, "carol", "frame"}};
    for (const auto& a : arrived) {
        SCOPED_TRACE(a.name);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(a.window));
        const WId id = a.window->winId();
        EXPECT_TRUE(QTest::qWaitFor([&] { return windowManager.askedFor(id).raised; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return windowManager.askedFor(id).attention; }, 5000));
        EXPECT_FALSE(windowManager.askedFor(id).activated);
        EXPECT_FALSE(a.window->isActiveWindow());
        const auto window = atspi.window(QString::fromLatin1(a.name));
        ASSERT_TRUE(window) << atspi.windowNames().join(u',').toStdString();
        EXPECT_EQ(atspi.roleName(*window), a.role);
    }
    // The chat window's two panes say whose conversation they hold.
    const auto chatWindow = atspi.window(QStringLiteral("carol"));
    ASSERT_TRUE(chatWindow);
    for (const char* pane : {"Conversation with carol", "Your line to carol"}) {
        SCOPED_TRACE(pane);
        const auto found = atspi.find(*chatWindow, QStringLiteral("text"), QString::fromLatin1(pane));
        ASSERT_TRUE(found) << atspi.childNames(*chatWindow).join(u',').toStdString();
        EXPECT_FALSE(atspi.description(*found).isEmpty());
    }
}

} // namespace
