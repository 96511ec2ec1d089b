/*
 * Drives the automatic invitation list through a real PlayerPanel. A who line for a listed player
 * raises playerReady, which SetUp forwards to AutoInvites, and whatever it sends lands in the fake
 * server's sent list. Besides the shared panel fakes, AutoInvites gets three callbacks the test
 * controls: whether an invitation is already pending, the user's own name, and a counter of ready
 * marks. Messages shown to the user are read back from the fake reporter as title|text pairs.
 */
#include "lobby/auto_invites.h"
#include "lobby_fixtures.h"

namespace {

class AutoInvitesTest : public ::testing::Test {
protected:
    PanelParts parts;
    FakeRecords records;
    // Returned by the first callback; while it is true, a ready player gets no invitation.
    bool inviting = false;
    // Counts calls of the third callback; the three invitations in
    // AListedPlayerIsInvitedOnceWhenHeIsReady bring it to 3.
    int readyMarks = 0;
    AutoInvites invites{AutoInviteParts{parts.lists, parts.server, parts.model, records, parts.reporter,
                                        [this] { return inviting; }, [] { return QStringLiteral("me"); },
                                        [this] { ++readyMarks; }}};
    PlayerPanel players{parts.doors()};

    void SetUp() override
    {
        // Records write into the same list as the server, so the loaded dropped match appears
        // before its invite, as in the "S" case.
        records.log = &parts.server.sent;
        // Without this link, a ready who line would never reach AutoInvites.
        QObject::connect(&players, &PlayerPanel::playerReady, [this](const QString& name) { invites.playerReady(name); });
    }
    QStringList shown() const
    {
        QStringList texts;
        for (const auto& entry : parts.reporter.entries())
            texts.append(entry.title + u'|' + entry.text);
        return texts;
    }
};

TEST_F(AutoInvitesTest, ShowListsTheEntriesOrSaysTheListIsEmpty)
{
    // On an empty list, show reports the cleared message with an empty title, which is the first
    // expected entry.
    invites.show();
    invites.add(QStringLiteral("bob"), QStringLiteral("5"));
    invites.add(QStringLiteral("bob"), QStringLiteral("5"));
    invites.add(QStringLiteral("carol"), QStringLiteral("S"));
    invites.add(QStringLiteral("dave"), QStringLiteral("U"));
    // A duplicate stays as two lines. Lengths other than a number (S, U and x here) are listed
    // blank, as in "carol   ".
    invites.add(QStringLiteral("erin"), QStringLiteral("x"));
    invites.show();
    invites.clear();
    EXPECT_EQ(shown(), (QStringList{"|Auto Invite has been cleared",
                                    "Auto Invite List..|bob  5\r\nbob  5\r\ncarol   \r\ndave   \r\nerin   \r\n",
                                    "|Auto Invite has been cleared"}));
    EXPECT_EQ(parts.model.state().facts.status, QStringLiteral("Auto Invite Cleared"));
    EXPECT_TRUE(parts.lists.autoInviteList.empty());
}

TEST_F(AutoInvitesTest, BotsWithoutAStatisticsRecordGetOnePoint)
{
    OpponentStats monte;
    // The padded name still matches the bot MonteCarlo, so its stored length 7 is used. The other
    // names, even the user's own "me", get 1, and the earlier bob is no longer listed.
    monte.name = QStringLiteral(" MonteCarlo ");
    monte.autoInviteLength = 7;
    parts.lists.opponentStats.push_back(monte);
    invites.add(QStringLiteral("bob"), QStringLiteral("5"));
    invites.inviteBots({QStringLiteral("MonteCarlo"), QStringLiteral("bonehead"), QStringLiteral("me"),
                        QStringLiteral("repbot")});
    EXPECT_EQ(shown(), (QStringList{"Auto Invite List..|MonteCarlo  7\r\nbonehead  1\r\nme  1\r\nrepbot  1\r\n"}));
    parts.reporter.clear();
    // An empty bot list leaves the list empty and reports it cleared.
    invites.inviteBots({});
    EXPECT_EQ(shown(), QStringList{"|Auto Invite has been cleared"});
}

TEST_F(AutoInvitesTest, AListedPlayerIsInvitedOnceWhenHeIsReady)
{
    // "S" loads the dropped match through records and then sends an invite with no length; "U"
    // asks for an unlimited match.
    const struct {
        const char* length;
        QStringList sent;
    } cases[] = {{"5", {"invite bob 5"}},
                 {"S", {"(load dropped bob)", "invite bob "}},
                 {"U", {"invite bob unlimited "}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        parts.server.sent.clear();
        invites.add(QStringLiteral("bob"), QString::fromLatin1(c.length));
        // The duplicate bob and the extra carol show that one invitation removes every entry of
        // that name and keeps the others.
        invites.add(QStringLiteral("bob"), QString::fromLatin1(c.length));
        invites.add(QStringLiteral("carol"), QStringLiteral("3"));
        // Idle is not ready. The second Ready line checks that he is invited only once.
        players.whoLine(testPlayer("bob", 1600, PlayerStatus::Idle));
        EXPECT_TRUE(parts.server.sent.isEmpty());
        players.whoLine(testPlayer("bob", 1600, PlayerStatus::Ready));
        players.whoLine(testPlayer("bob", 1600, PlayerStatus::Ready));
        EXPECT_EQ(parts.server.sent, c.sent);
        EXPECT_EQ(parts.game.tokenPlayer, QStringLiteral("bob"));
        ASSERT_EQ(parts.lists.autoInviteList.size(), 1u);
        EXPECT_EQ(parts.lists.autoInviteList[0].name, QStringLiteral("carol"));
        // Emptied so that each case starts with only its own entries.
        parts.lists.autoInviteList.clear();
    }
    EXPECT_EQ(readyMarks, 3);
}

TEST_F(AutoInvitesTest, NoInvitationWhilePlayingInvitingOrDisconnected)
{
    invites.add(QStringLiteral("bob"), QStringLiteral("5"));
    // "x" and "0" are lengths that cannot be used, so these entries are only kept.
    invites.add(QStringLiteral("carol"), QStringLiteral("x"));
    invites.add(QStringLiteral("dave"), QStringLiteral("0"));
    const auto ready = [this] { players.whoLine(testPlayer("bob", 1600, PlayerStatus::Ready)); };
    // Each blocking condition is set for one ready line and reset before the next.
    parts.game.isPlaying = true;
    ready();
    parts.game.isPlaying = false;
    inviting = true;
    ready();
    inviting = false;
    parts.server.online = false;
    ready();
    // An entry without a usable length is only kept.
    parts.server.online = true;
    players.whoLine(testPlayer("carol", 1600, PlayerStatus::Ready));
    players.whoLine(testPlayer("dave", 1600, PlayerStatus::Ready));
    EXPECT_TRUE(parts.server.sent.isEmpty());
    EXPECT_EQ(parts.lists.autoInviteList.size(), 3u);
    ready();
    EXPECT_EQ(parts.server.sent, QStringList{"invite bob 5"});
    // The length of the invitation sent is stored as the old match length.
    EXPECT_EQ(parts.game.theOldMatchLength, 5);
}

} // namespace
