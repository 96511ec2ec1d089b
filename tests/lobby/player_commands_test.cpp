/*
 * Tests the player menu and the commands behind it: each item acts on the player picked last,
 * either sending a server line, typing into or opening a talk pane, or opening the invitation
 * window. The fixture wires a PlayerPanel, a RecordingTalk, a whoSays string and an invitation
 * callback into PlayerCommands, and builds PlayerMenu over the commands and the panel. Members are
 * initialised in declaration order, and each later member takes earlier ones, so the order must
 * stay. SetUp adds bob and carol; pick imitates a right press on a row and trigger fires a menu
 * action found by its object name.
 */
#include "lobby/player_commands.h"
#include "lobby/player_menu.h"
#include "lobby_fixtures.h"
#include "recording_talk.h"
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include "lobby/player_grid.h"
#include "player_row_text.h"

namespace {

class PlayerCommandsTest : public ::testing::Test {
protected:
    PanelParts parts;
    QStringList invitations;
    // The panel's door and the commands' callback both record the row text in invitations, so
    // tests only count entries.
    PlayerPanel players{parts.doors([this](const PlayerRow& row) { invitations.append(rowText(row)); })};
    RecordingTalk talk;
    QString whoSays;
    // The commands write a player's name into whoSays; tests read it back.
    PlayerCommands commands{PlayerCommandsParts{parts.server, talk, players, whoSays,
                                                [this](const PlayerRow& row) { invitations.append(rowText(row)); }}};
    PlayerMenu menu{PlayerMenuParts{commands, players}};

    void SetUp() override
    {
        players.whoLine(testPlayer("bob", 1650, PlayerStatus::Ready));
        players.whoLine(testPlayer("carol", 1720, PlayerStatus::Playing));
    }
    int rowOf(const char* name) const
    {
        for (int row = 0; row < players.list().rowCount(); ++row) {
            if (players.list().recordOfRow(row).name == QLatin1String(name))
                return row;
        }
        // -1 means no row holds that name.
        return -1;
    }
    void pick(const char* name) { players.rightPressRow(rowOf(name)); }
    void trigger(const char* item)
    {
        QAction* action = menu.findChild<QAction*>(QString::fromLatin1(item));
        // Stops the helper with the item name when the menu has no action of that name.
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
};

TEST_F(PlayerCommandsTest, EveryItemSendsItsLineAboutThePickedPlayer)
{
    const struct {
        const char* item;
        const char* line;
    } cases[] = {
        {"mnuWatch", "watch bob"},
        {"mnuWhois", "whois bob "},
        {"mnuLook", "look bob "},
        {"mnuRepbotList", "tell RepBot list bob "},
        {"mnuRepBotAsk", "tell RepBot ask bob "},
        {"mnuRepbotVouch", "tell RepBot vouch bob "},
        {"mnuRepbotComplain", "tell RepBot complain bob "},
        {"mnuRepbotWithdraw", "tell RepBot withdraw bob "},
    };
    // Picked once; each item then acts on the same player.
    pick("bob");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Cleared per case so each item's line is checked on its own; most lines end in a space,
        // watch does not.
        parts.server.sent.clear();
        trigger(c.item);
        EXPECT_EQ(parts.server.sent, QStringList{QString::fromLatin1(c.line)});
    }
    // These items reach neither the talk panes nor the invitation window.
    EXPECT_TRUE(talk.calls.isEmpty());
    EXPECT_TRUE(invitations.isEmpty());
}

TEST_F(PlayerCommandsTest, NothingIsSentWhileNotConnected)
{
    parts.server.online = false;
    pick("bob");
    for (const char* item : {"mnuWatch", "mnuWhois", "mnuLook", "mnuRepbotList", "mnuRepBotAsk", "mnuRepbotVouch",
                             "mnuRepbotComplain", "mnuRepbotWithdraw"}) {
        SCOPED_TRACE(item);
        trigger(item);
    }
    // Going offline stops every server item, but the menu actions still fire.
    EXPECT_TRUE(parts.server.sent.isEmpty());
}

TEST_F(PlayerCommandsTest, MessageChatAndInviteReachTheTalkPanesAndTheInvitationWindow)
{
    pick("carol");
    trigger("mnuMessage");
    trigger("mnuChat");
    trigger("mnuInvite");
    // Message puts a command into the typing box instead of sending it; Chat opens a chat with the
    // picked player.
    EXPECT_EQ(talk.calls, (QStringList{"type message carol ", "chat carol"}));
    EXPECT_EQ(whoSays, QStringLiteral("carol"));
    ASSERT_EQ(invitations.size(), 1);
    // The invitation carries the picked row's text: name, rating and the other fields joined by
    // "~", ending in the status.
    EXPECT_TRUE(invitations[0].startsWith(QStringLiteral("carol~1720~")));
    EXPECT_TRUE(invitations[0].endsWith(QStringLiteral("~Playing")));
    EXPECT_TRUE(parts.server.sent.isEmpty());
}

// With nobody picked the command still goes into the typing box, for the user to add
// the name; Chat has nobody to talk to.
TEST_F(PlayerCommandsTest, MessageWithNobodyPickedLeavesTheCommandInTheTypingBox)
{
    ASSERT_TRUE(players.picked().whoSelected.isEmpty());
    trigger("mnuMessage");
    trigger("mnuChat");
    // Only the Message call is recorded; Chat does nothing with nobody picked.
    EXPECT_EQ(talk.calls, QStringList{"type message "});
    EXPECT_TRUE(parts.server.sent.isEmpty());
}

TEST_F(PlayerCommandsTest, TheMenuHoldsTheItemsInTheirOrder)
{
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions.append(action->text());
    // Captions are compared exactly, spaces and case included.
    EXPECT_EQ(captions, (QStringList{"Invite", "Watch", "Whois", "Look", "Chat", "message", "Ignore ", "RepBot",
                                     "Friends (Add/Remove)", "Refresh"}));
    QStringList repBot;
    // The RepBot entry holds its own submenu, reached through item().
    for (const QAction* action : menu.item(PlayerMenuItem::Repbot)->menu()->actions())
        repBot.append(action->text());
    EXPECT_EQ(repBot, (QStringList{"List RepBot", "Ask RepBot", "Vouch for..", "Complain about..", "Withdraw..."}));
}

TEST_F(PlayerCommandsTest, TheOpponentLabelPicksThePlayerItNames)
{
    EXPECT_FALSE(commands.pickOpponentLabel(QString()));
    EXPECT_FALSE(commands.pickOpponentLabel(QStringLiteral("  ")));
    // A blank or whitespace-only label returns false and picks nobody.
    EXPECT_TRUE(players.picked().whoSelected.isEmpty());

    ASSERT_TRUE(commands.pickOpponentLabel(QStringLiteral("carol")));
    EXPECT_EQ(whoSays, QStringLiteral("carol"));
    trigger("mnuWhois");
    trigger("mnuInvite");
    // The label's pick drives the server items too, not only Invite.
    EXPECT_EQ(parts.server.sent, QStringList{"whois carol "});
    // The label's player, not the one picked in a grid before.
    ASSERT_EQ(invitations.size(), 1);
    EXPECT_TRUE(invitations[0].startsWith(QStringLiteral("carol~")));

    // Offline the engine has no row: Invite opens nothing.
    invitations.clear();
    // A name with no player row is still picked and returns true.
    ASSERT_TRUE(commands.pickOpponentLabel(QStringLiteral("GnuBG")));
    trigger("mnuInvite");
    EXPECT_TRUE(invitations.isEmpty());

    commands.chatWithOpponentLabel(QStringLiteral("GnuBG"));
    // Chat works straight from the label's name, without a row.
    EXPECT_EQ(talk.calls, QStringList{"chat GnuBG"});
}

// A right press acts on the player under the mouse; on the header or below the last
// row it picks nobody and opens no menu.
TEST_F(PlayerCommandsTest, PressesOnTheHeaderOrOnEmptySpacePickNobody)
{
    // A shown host widget gives the grid a real header and viewport, so the press points map to
    // rows.
    QWidget host;
    host.resize(600, 300);
    PlayerGrid* grid = players.addGrid(&host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    int menus = 0;
    QObject::connect(&players, &PlayerPanel::playerPicked, [&menus] { ++menus; });

    const QPoint header = grid->horizontalHeader()->rect().center();
    QTest::mousePress(grid->horizontalHeader()->viewport(), Qt::RightButton, {}, header);
    const QPoint empty(grid->viewport()->width() / 2, grid->viewport()->height() - 5);
    // At 300 pixels high the two rows leave empty space near the bottom; the ASSERT confirms the
    // point is below the last row before it is used.
    ASSERT_EQ(grid->playerRowAt(empty), -1);
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, empty);
    EXPECT_EQ(menus, 0);
    EXPECT_TRUE(players.picked().whoSelected.isEmpty());

    const QPoint firstRow(grid->viewport()->width() / 2, grid->rowViewportPosition(0) + 2);
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, firstRow);
    EXPECT_EQ(menus, 1);
    const QString picked = players.picked().whoSelected;
    // Either name may be first, since this grid's sort order is not fixed here.
    EXPECT_TRUE(picked == QLatin1String("bob") || picked == QLatin1String("carol"));

    // A later press on empty space does not bring back the earlier pick's menu.
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, empty);
    EXPECT_EQ(menus, 1);
}

} // namespace
