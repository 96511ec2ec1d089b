#include "lobby/offered_length.h"
#include "lobby/invitations.h"
#include "lobby/server_lobby.h"
#include "lobby/known_players.h"
#include "lobby/player_panel.h"
#include "lobby_pieces.h"
#include "lobby_test_fakes.h"
#include "support/recording_reporter.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const PlayerRow kBobRow{QStringLiteral("bob"),     QStringLiteral("1723.45"),  QStringLiteral("812"), false,
                        QStringLiteral("Germany"), QStringLiteral("BRENVOKE"), PlayerStatus::Ready};
// The engine's row offline: its rating, no other facts.
const PlayerRow kEngineRow{QStringLiteral("GnuBG"), QStringLiteral("1500"), QStringLiteral("-"), false,
                           QStringLiteral("-"),     QStringLiteral("-"),    PlayerStatus::Idle};

PlayerRow withStatus(PlayerRow row, PlayerStatus status)
{
    row.status = status;
    return row;
}

QString text(const InviteWindow* window, const char* name)
{
    if (const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    if (const auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name)))
        return button->text();
    return window->findChild<QComboBox*>(QString::fromLatin1(name))->currentText();
}

class InvitationsTest : public ::testing::Test {
protected:
    QTemporaryDir programDir;
    InviteFixture fx;
    Invitations invitations{fx.doorsWithProgramFolder(programDir.path()), fx.owner};
    KnownPlayers lists;
    FakeServerLink link;
    RecordingReporter reporter;
    FakeTerminal terminal;
    PlayerPanel players{PlayerPanelParts{lists, fx.settings, fx.model, link, reporter, terminal,
                                         QString(), QString(), nullptr, nullptr, nullptr}};
    SparePieces spare;
    ServerLobby filter{lobbyOver(QString())};

    ServerLobbyParts lobbyOver(const QString& dataFolder)
    {
        return {lists, dataFolder, invitations, players, spare.talk, spare.watchTimer, spare.playerListView};
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    Invitation incoming(const char* name, const char* length = "5") const
    {
        Invitation inv;
        inv.name = QString::fromLatin1(name);
        inv.matchLength = lengthOfferedBy(QString::fromLatin1(length));
        return inv;
    }
    void addFlag(const char* country) const
    {
        QDir(programDir.path()).mkpath(QStringLiteral("pics/flags"));
        QImage flag(6, 4, QImage::Format_RGB32);
        flag.fill(Qt::red);
        ASSERT_TRUE(flag.save(QDir(programDir.path()).filePath(QStringLiteral("pics/flags/%1.jpg").arg(QLatin1String(country))), "PNG"));
    }
};

TEST_F(InvitationsTest, IncomingInvitationOpensAJoinWindowThatIsCurrent)
{
    Invitation inv = incoming("bob", "7");
    inv.rating = QStringLiteral("1723");
    inv.experience = QStringLiteral("812");
    inv.client = QStringLiteral("BRENVOKE");
    inv.location = QStringLiteral("Germany");
    filter.openInvitation(inv);
    InviteWindow* window = invitations.current();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Invitation bob"));
    const std::pair<const char*, const char*> shown[] = {
        {"cmdInvite", "Join"}, {"cmdWatch", "Decline"}, {"lblInvite", " bob"}, {"lblRating", "1723"},
        {"lblExper", "812"}, {"lblClient", "BRENVOKE"}, {"lblLocation", "Germany"}, {"Combo1", " 7"}};
    for (const auto& [name, expected] : shown) {
        SCOPED_TRACE(name);
        EXPECT_EQ(text(window, name), QString::fromLatin1(expected));
    }
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("picMatch"))->isHidden());
    // The board keeps the focus.
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(InvitationsTest, JoiningAnIncomingInvitationSendsTheJoin)
{
    fx.server.online = true;
    fx.server.connected = true;
    filter.openInvitation(incoming("bob"));
    QTest::mouseClick(invitations.current()->findChild<QPushButton*>(QStringLiteral("cmdInvite")), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(fx.server.sent, QStringList{"join bob "});
    EXPECT_EQ(invitations.current(), nullptr);
}

TEST_F(InvitationsTest, DecliningClearsTheCurrentInvitation)
{
    filter.openInvitation(incoming("bob"));
    QTest::mouseClick(invitations.current()->findChild<QPushButton*>(QStringLiteral("cmdWatch")), Qt::LeftButton);
    EXPECT_EQ(invitations.current(), nullptr);
    flushDeletes();
    EXPECT_TRUE(invitations.openWindows().isEmpty());
}

// A player has one window: his invitation replaces the user's own invitation of him or
// his resume-only offer, and answering it leaves no other window of his behind.
TEST_F(InvitationsTest, AnIncomingInvitationTakesThePlaceOfThePlayersOtherWindow)
{
    invitations.processDblClick(kBobRow);
    filter.openInvitation(incoming("bob", "3"));
    flushDeletes();
    ASSERT_EQ(invitations.openWindows().size(), 1);
    EXPECT_EQ(text(invitations.current(), "cmdInvite"), QStringLiteral("Join"));
    EXPECT_EQ(text(invitations.current(), "lblInvite"), QStringLiteral(" bob"));

    filter.markResumeOnly();
    filter.openInvitation(incoming("bob", "U"));
    flushDeletes();
    ASSERT_EQ(invitations.openWindows().size(), 1);
    EXPECT_EQ(invitations.current()->windowTitle(), QStringLiteral("Invitation bob"));
    EXPECT_EQ(text(invitations.current(), "Combo1"), QStringLiteral("U"));
}

TEST_F(InvitationsTest, FlagShowsOnlyForAPlainCountryWithAPicture)
{
    addFlag("Germany");
    QDir(programDir.path()).mkpath(QStringLiteral("pics/secret"));
    addFlag("../secret/x");
    const struct {
        const char* location;
        bool flag;
    } cases[] = {{"Germany", true}, {"France", false}, {"../secret/x", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        Invitation inv = incoming("bob");
        inv.location = QString::fromLatin1(c.location);
        filter.openInvitation(inv);
        EXPECT_EQ(!invitations.current()->findChild<QFrame*>(QStringLiteral("picFlagContainer"))->isHidden(), c.flag);
    }
}

TEST_F(InvitationsTest, ServerAnswersReachTheWindowsOfTheirPlayer)
{
    filter.openInvitation(incoming("bob"));
    filter.openInvitation(incoming("carol"));
    const auto windows = invitations.openWindows();
    ASSERT_EQ(windows.size(), 2);

    filter.showSavedCount(QStringLiteral("bob"), QStringLiteral("9"), true);
    EXPECT_EQ(text(windows[0], "lblSaved"), QStringLiteral("9"));
    EXPECT_EQ(text(windows[1], "lblSaved"), QStringLiteral("?"));

    filter.showWhoisFacts(QStringLiteral("bob"), QStringLiteral("1650.10"), QStringLiteral("300"));
    EXPECT_EQ(text(windows[0], "lblRating"), QStringLiteral("1650.10"));
    EXPECT_EQ(text(windows[0], "lblExper"), QStringLiteral("300"));
    EXPECT_EQ(text(windows[1], "lblRating"), QString());
    EXPECT_EQ(filter.invitationRating(QStringLiteral("bob")), QStringLiteral("1650.10"));
    EXPECT_EQ(filter.invitationRating(QStringLiteral("dave")), std::nullopt);

    filter.markResumeOnly();
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Warning !! Resume Only"));
    EXPECT_EQ(windows[1]->windowTitle(), QStringLiteral("Invitation carol"));
    filter.markResumeOnly();
    EXPECT_EQ(windows[1]->windowTitle(), QStringLiteral("Warning !! Resume Only"));
}

// A window turned into a resume-only offer is no longer the player's invitation: the
// server's answers about him pass it by, the next resume-only mark takes another
// window, and the user's own invitation of him opens a window beside it.
TEST_F(InvitationsTest, ServerAnswersPassAResumeOnlyWindowBy)
{
    filter.openInvitation(incoming("bob"));
    filter.markResumeOnly();
    InviteWindow* resumeOnly = invitations.current();
    filter.openInvitation(incoming("carol"));
    InviteWindow* carol = invitations.current();

    filter.showSavedCount(QStringLiteral("bob"), QStringLiteral("9"), false);
    filter.showWhoisFacts(QStringLiteral("bob"), QStringLiteral("1650.10"), QStringLiteral("300"));
    EXPECT_EQ(text(resumeOnly, "lblSaved"), QStringLiteral("?"));
    EXPECT_EQ(text(resumeOnly, "lblRating"), QString());
    EXPECT_EQ(filter.invitationRating(QStringLiteral("bob")), std::nullopt);

    filter.markResumeOnly();
    EXPECT_EQ(carol->windowTitle(), QStringLiteral("Warning !! Resume Only"));
    EXPECT_EQ(resumeOnly->windowTitle(), QStringLiteral("Warning !! Resume Only"));

    invitations.processDblClick(kBobRow);
    flushDeletes();
    InviteWindow* own = invitations.current();
    ASSERT_NE(own, resumeOnly);
    EXPECT_EQ(invitations.openWindows(), (QList<InviteWindow*>{resumeOnly, carol, own}));
    filter.showSavedCount(QStringLiteral("bob"), QStringLiteral("4"), false);
    EXPECT_EQ(text(own, "lblSaved"), QStringLiteral("4"));
    EXPECT_EQ(text(resumeOnly, "lblSaved"), QStringLiteral("?"));
}

// A player named "Invitation" has a window like anyone's, answers and marks included.
TEST_F(InvitationsTest, APlayerNamedInvitationIsFoundLikeAnyOther)
{
    filter.openInvitation(incoming("Invitation"));
    InviteWindow* window = invitations.current();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Invitation Invitation"));
    filter.showSavedCount(QStringLiteral("Invitation"), QStringLiteral("2"), false);
    filter.showWhoisFacts(QStringLiteral("Invitation"), QStringLiteral("1500.00"), QStringLiteral("10"));
    EXPECT_EQ(text(window, "lblSaved"), QStringLiteral("2"));
    EXPECT_EQ(filter.invitationRating(QStringLiteral("Invitation")), QStringLiteral("1500.00"));
    // No other player's answer reaches him.
    filter.showSavedCount(QStringLiteral("bob"), QStringLiteral("5"), false);
    EXPECT_EQ(text(window, "lblSaved"), QStringLiteral("2"));

    filter.markResumeOnly();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Warning !! Resume Only"));
    EXPECT_EQ(filter.invitationRating(QStringLiteral("Invitation")), std::nullopt);
    invitations.processDblClick(kBobRow);
    flushDeletes();
    EXPECT_EQ(invitations.openWindows().size(), 2);
    EXPECT_TRUE(invitations.openWindows().contains(window));
}

// A window belongs to its player whatever its caption reads (the window system or a
// screen reader's tool may retitle it): the answers still find it, and only the
// resume-only mark takes it out of the offers.
TEST_F(InvitationsTest, WindowsAreFoundByTheirPlayerNotByTheirCaption)
{
    filter.openInvitation(incoming("bob"));
    InviteWindow* bob = invitations.current();
    filter.openInvitation(incoming("carol"));
    InviteWindow* carol = invitations.current();
    bob->setWindowTitle(QStringLiteral("Invitation carol"));
    carol->setWindowTitle(QStringLiteral("Warning !! Resume Only"));

    filter.showSavedCount(QStringLiteral("bob"), QStringLiteral("3"), false);
    filter.showWhoisFacts(QStringLiteral("carol"), QStringLiteral("1600.00"), QStringLiteral("20"));
    EXPECT_EQ(text(bob, "lblSaved"), QStringLiteral("3"));
    EXPECT_EQ(text(carol, "lblSaved"), QStringLiteral("?"));
    EXPECT_EQ(filter.invitationRating(QStringLiteral("carol")), QStringLiteral("1600.00"));
    EXPECT_EQ(filter.invitationRating(QStringLiteral("bob")), QString());

    // The first window still offering a match turns resume-only, then the next.
    filter.markResumeOnly();
    EXPECT_EQ(filter.invitationRating(QStringLiteral("bob")), std::nullopt);
    EXPECT_EQ(filter.invitationRating(QStringLiteral("carol")), QStringLiteral("1600.00"));
    invitations.processDblClick(kBobRow);
    flushDeletes();
    EXPECT_TRUE(invitations.openWindows().contains(bob));
    EXPECT_FALSE(invitations.openWindows().contains(carol));
}

TEST_F(InvitationsTest, DoubleClickOnlineOpensAnInvitationWithThePlayersFacts)
{
    filter.openInvitation(incoming("carol"));
    invitations.processDblClick(kBobRow);
    flushDeletes();
    const auto windows = invitations.openWindows();
    ASSERT_EQ(windows.size(), 1);
    InviteWindow* window = windows[0];
    EXPECT_EQ(invitations.current(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Invitation bob"));
    EXPECT_EQ(text(window, "lblRating"), QStringLiteral("1723.45"));
    EXPECT_EQ(text(window, "lblExper"), QStringLiteral("812"));
    EXPECT_EQ(text(window, "lblLocation"), QStringLiteral("Germany"));
    EXPECT_EQ(text(window, "lblClient"), QStringLiteral("BRENVOKE"));
    EXPECT_EQ(text(window, "cmdInvite"), QStringLiteral("Invite"));
}

TEST_F(InvitationsTest, DoubleClickOnARowWithoutANameOpensNothing)
{
    PlayerRow factsOnly = kBobRow;
    factsOnly.name.clear();
    for (const PlayerRow& row : {PlayerRow{}, factsOnly}) {
        SCOPED_TRACE(row.rating.toStdString());
        invitations.processDblClick(row);
        EXPECT_TRUE(invitations.openWindows().isEmpty());
    }
}

// The row's facts reach the window as they are, whatever characters they hold.
TEST_F(InvitationsTest, DoubleClickShowsFactsHoldingAnyCharacter)
{
    PlayerRow row = kBobRow;
    row.client = QStringLiteral("Bv~2");
    invitations.processDblClick(row);
    ASSERT_EQ(invitations.openWindows().size(), 1);
    EXPECT_EQ(text(invitations.current(), "lblClient"), QStringLiteral("Bv~2"));
    EXPECT_EQ(text(invitations.current(), "lblRating"), QStringLiteral("1723.45"));
}

TEST_F(InvitationsTest, DoubleClickOfflineIsModalAndStartsTheMatch)
{
    fx.game.isBot = true;
    fx.settings.prfLastMatchLength = 5;
    QString shownLength;
    bool watchEnabled = true;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<InviteWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        shownLength = text(window, "Combo1");
        watchEnabled = window->findChild<QPushButton*>(QStringLiteral("cmdWatch"))->isEnabled();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdInvite")), Qt::LeftButton);
    });
    invitations.processDblClick(kEngineRow);
    EXPECT_EQ(shownLength, QStringLiteral(" 5"));
    EXPECT_FALSE(watchEnabled);
    EXPECT_EQ(fx.game.theOldMatchLength, 5);
    EXPECT_EQ(fx.game.facts.lengthPoints(), 5);
    EXPECT_EQ(fx.feed.lines.mid(0, 2), (QStringList{"** Player GnuBG has joined you for a 5 point match.", kEngineGameStarts}));
    EXPECT_EQ(fx.offline.starts, 1);
}

TEST_F(InvitationsTest, AWindowDeletedWhileItsOfflineMatchPlaysIsNotTouchedAfterwards)
{
    fx.game.isBot = true;
    fx.settings.prfLastMatchLength = 5;
    QPointer<InviteWindow> window;
    bool deletedInside = false;
    QTimer::singleShot(0, [&] {
        window = qobject_cast<InviteWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdInvite")), Qt::LeftButton);
    });
    // The match runs inside the Invite click; the main window closes inside one of its
    // waits, which closes every invitation window and lets events run.
    fx.offline.whilePlaying = [&] {
        QTimer::singleShot(0, [&] { invitations.closeAll(); });
        QEventLoop wait;
        QTimer::singleShot(20, &wait, &QEventLoop::quit);
        wait.exec();
        deletedInside = window.isNull();
    };
    invitations.processDblClick(kEngineRow);
    EXPECT_EQ(fx.offline.starts, 1);
    EXPECT_TRUE(deletedInside);
}

TEST_F(InvitationsTest, TheEngineIsInvitedWithItsRatingAndNoOtherFacts)
{
    fx.game.isBot = true;
    fx.settings.prfRatingGnu = 1612;
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<InviteWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        shown = {window->windowTitle(), text(window, "lblRating"), text(window, "lblExper"),
                 text(window, "lblLocation"), text(window, "lblClient"), text(window, "cmdInvite")};
        window->close();
    });
    invitations.inviteEngine();
    EXPECT_EQ(shown, (QStringList{"Invitation GnuBG", "1612", "-", "-", "-", "Invite"}));
    EXPECT_EQ(fx.offline.starts, 0);
}

TEST_F(InvitationsTest, DoubleClickOfflineKeepsTheLengthOfTheRunningMatch)
{
    fx.game.isBot = true;
    fx.game.theOldMatchLength = 11;
    fx.settings.prfLastMatchLength = 5;
    QString shownLength;
    QTimer::singleShot(0, [&] {
        auto* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        shownLength = window->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText();
        window->close();
    });
    invitations.processDblClick(kEngineRow);
    EXPECT_EQ(shownLength, QStringLiteral("11"));
    EXPECT_EQ(fx.offline.starts, 0);
}

TEST_F(InvitationsTest, GagListComesFromTheDataFolderAndWindowsCloseWithTheLobby)
{
    QTemporaryDir data;
    QFile gag(QDir(data.path()).filePath(QStringLiteral("gaglist.txt")));
    ASSERT_TRUE(gag.open(QIODevice::WriteOnly));
    gag.write("Spammer\r\n");
    gag.close();
    ServerLobby lobby(lobbyOver(data.path()));
    // Nothing open yet: nothing to close.
    lobby.closeWindows();
    lobby.loadGagList();
    EXPECT_TRUE(filter.isGagged(QStringLiteral("spammer")));
    EXPECT_FALSE(filter.isGagged(QStringLiteral("bob")));

    filter.openInvitation(incoming("bob"));
    filter.openInvitation(incoming("carol"));
    lobby.closeWindows();
    EXPECT_TRUE(invitations.openWindows().isEmpty());
    EXPECT_EQ(invitations.current(), nullptr);

    lists.autoInviteList.push_back({QStringLiteral("bob"), QStringLiteral("3")});
    lobby.resetAutoInviteList();
    EXPECT_TRUE(lists.autoInviteList.empty());
}

TEST_F(InvitationsTest, FilterFindsThePlayerOfTheListForAnInvitation)
{
    PlayerRecord bob;
    bob.name = QStringLiteral("bob");
    bob.rating = 1723;
    bob.experience = QStringLiteral("812");
    bob.client = QStringLiteral("BRENVOKE");
    bob.host = QStringLiteral("fibs.example.com");
    players.whoLine(bob);
    const auto facts = filter.findPlayer(QStringLiteral("bob"));
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->rating, QStringLiteral("1723"));
    EXPECT_EQ(facts->experience, QStringLiteral("812"));
    EXPECT_EQ(facts->client, QStringLiteral("BRENVOKE"));
    EXPECT_EQ(facts->location, QStringLiteral(" - "));
    EXPECT_FALSE(filter.findPlayer(QStringLiteral("Bob")));
}

} // namespace

namespace {

TEST_F(InvitationsTest, OwnInvitationAsksForTheSavedCountAndOffersTheQuickButtons)
{
    fx.server.online = true;
    fx.server.connected = true;
    const struct {
        PlayerStatus status;
        const char* action;
    } cases[] = {{PlayerStatus::Ready, "Invite"}, {PlayerStatus::Idle, "Invite"}, {PlayerStatus::Playing, "Auto Invite"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(statusText(c.status).toStdString());
        fx.server.sent.clear();
        invitations.processDblClick(withStatus(kBobRow, c.status));
        InviteWindow* window = invitations.current();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(fx.server.sent, QStringList{"show savedcount bob "});
        EXPECT_EQ(text(window, "lblInvite"), QStringLiteral("bob"));
        EXPECT_EQ(text(window, "cmdInvite"), QString::fromLatin1(c.action));
        EXPECT_EQ(text(window, "lblSaved"), QStringLiteral("?"));
        EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("picMatch"))->isHidden());
        EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    }
}

// Esc on either button, own invitation or incoming one, only hides the window: the
// server's answers about the player reach it later, and it sends nothing.
TEST_F(InvitationsTest, EscHidesTheWindowWhichStaysForTheServersAnswers)
{
    fx.server.online = true;
    fx.server.connected = true;
    const struct {
        bool incoming;
        const char* button;
    } cases[] = {{false, "cmdInvite"}, {false, "cmdWatch"}, {true, "cmdInvite"}, {true, "cmdWatch"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.incoming ? "incoming " : "own ") + c.button);
        invitations.closeAll();
        flushDeletes();
        if (c.incoming)
            filter.openInvitation(incoming("bob"));
        else
            invitations.processDblClick(kBobRow);
        QPointer<InviteWindow> window = invitations.current();
        ASSERT_NE(window, nullptr);
        fx.server.sent.clear();
        QTest::keyClick(window->findChild<QPushButton*>(QString::fromLatin1(c.button)), Qt::Key_Escape);
        QCoreApplication::processEvents();
        flushDeletes();
        ASSERT_FALSE(window.isNull());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(invitations.openWindows(), QList<InviteWindow*>{window.data()});
        EXPECT_TRUE(fx.server.sent.isEmpty());

        filter.showSavedCount(QStringLiteral("bob"), QStringLiteral("4"), false);
        filter.showWhoisFacts(QStringLiteral("bob"), QStringLiteral("1650.10"), QStringLiteral("300"));
        EXPECT_EQ(text(window, "lblSaved"), QStringLiteral("4"));
        EXPECT_EQ(text(window, "lblRating"), QStringLiteral("1650.10"));
        EXPECT_EQ(text(window, "lblExper"), QStringLiteral("300"));
    }
}

TEST_F(InvitationsTest, AnInvitationSentClosesTheInvitationWindows)
{
    fx.server.online = true;
    fx.server.connected = true;
    // dave's window became a resume-only offer: it is no longer captioned an invitation.
    filter.openInvitation(incoming("dave"));
    filter.markResumeOnly();
    QPointer<InviteWindow> resumeOnly = invitations.current();
    invitations.processDblClick(kBobRow);
    InviteWindow* own = invitations.current();
    filter.openInvitation(incoming("carol"));
    ASSERT_EQ(invitations.openWindows().size(), 3);
    fx.server.sent.clear();
    QTest::mouseClick(own->findChild<QPushButton*>(QStringLiteral("cmd7")), Qt::LeftButton);
    QCoreApplication::processEvents();
    flushDeletes();
    EXPECT_EQ(fx.server.sent, QStringList{"invite bob 7"});
    EXPECT_EQ(invitations.openWindows(), QList<InviteWindow*>{resumeOnly.data()});
    EXPECT_EQ(invitations.current(), nullptr);
}

} // namespace
