#include "lobby/server_lobby.h"
#include "platform/plain_text.h"
#include "lobby/invitations.h"
#include "lobby/known_players.h"
#include "lobby/offered_length.h"
#include "lobby/player_panel.h"
#include "lobby/talk.h"
#include "lobby/talk_text.h"
#include "lobby/watch_timer.h"
#include "base/save_again.h"
#include <QWidget>

namespace {
const QString kListChangesLost = QStringLiteral("The changes to the list are lost when the program ends.");

// "dave invites you to a 5 point match", "... to an unlimited match", "... to resume a
// saved match".
QString invitationText(const Invitation& invitation)
{
    const QString length = !invitation.matchLength ? QStringLiteral("resume a saved match")
        : invitation.matchLength->isUnlimited()     ? QStringLiteral("an unlimited match")
                                                    : QStringLiteral("a %1 point match").arg(invitation.matchLength->points());
    return invitation.name + QStringLiteral(" invites you to ") + length;
}

// Lines another player said: the user's own and the server's notes about messages are
// no news to him.
bool saidByAnother(const TalkLine& talk)
{
    using Kind = TalkLine::Kind;
    return !talk.fromYou && talk.text && talk.kind != Kind::MessageDelivered && talk.kind != Kind::MessageSaved
        && talk.kind != Kind::WatcherNotice && !namesGammonBot(talk.speaker);
}
// As its pane shows it, a private line said as one: "erin says: hello".
QString spokenTalk(const TalkLine& talk)
{
    if (talk.kind == TalkLine::Kind::Say)
        return (talk.speaker + QStringLiteral(" says: ") + talk.text.value_or(QString())).simplified();
    return talkText(talk, QString()).simplified();
}

} // namespace

ServerLobby::ServerLobby(ServerLobbyParts parts)
    : parts_(std::move(parts))
{
}

void ServerLobby::addPlayer(const WhoRecord& who)
{
    parts_.players.addPlayer(who);
}

void ServerLobby::playerLoggedIn(const QString& name)
{
    if (isFriend(parts_.lists, name))
        emit arrived(name + QStringLiteral(" logs in"));
}

void ServerLobby::holdPlayerViews(bool held)
{
    parts_.players.list().holdViews(held);
}

void ServerLobby::removePlayer(const Logout& logout)
{
    parts_.players.removePlayer(logout);
}

void ServerLobby::firstWhoListLoaded()
{
    parts_.players.firstWhoListLoaded();
}

void ServerLobby::clearPlayerLists()
{
    parts_.players.list().clearRows();
    // After the rows: the friends counter counts the friends list, which stays.
    emit playerCountersCleared();
}

void ServerLobby::showPlayerLists(bool visible)
{
    QWidget& list = parts_.playerListView;
    list.setVisible(visible);
    if (visible)
        list.raise();
}

void ServerLobby::refreshPlayerList()
{
    parts_.players.refresh();
}

void ServerLobby::setPlayerListTip(const QString& text)
{
    parts_.playerListView.setToolTip(plainToolTip(text));
}

std::optional<PlayerFacts> ServerLobby::findPlayer(const QString& name) const
{
    const auto record = parts_.players.findPlayer(name);
    if (!record)
        return std::nullopt;
    return PlayerFacts{ratingDigits(record->rating), record->experience, record->client, record->location};
}

void ServerLobby::showTalk(const TalkLine& talk)
{
    parts_.talk.showTalk(talk);
    if (saidByAnother(talk) && !isGagged(talk.speaker))
        emit arrived(spokenTalk(talk));
}

void ServerLobby::clearTalkPanes()
{
    parts_.talk.clearTalkPanes();
}

void ServerLobby::clearKibitzPane()
{
    parts_.talk.clearKibitzPane();
}

void ServerLobby::reloadCannedMenus()
{
    parts_.talk.loadKibitzMenu();
}

bool ServerLobby::isGagged(const QString& name) const
{
    return ::isGagged(parts_.lists, name);
}

void ServerLobby::loadGagList()
{
    ::loadGagList(parts_.lists, parts_.dataFolder);
}

void ServerLobby::loadFriendsFile()
{
    ::loadFriendsFile(parts_.lists, parts_.dataFolder);
}

void ServerLobby::resetLists()
{
    ::resetLists(parts_.lists);
}

void ServerLobby::resetAutoInviteList()
{
    parts_.lists.autoInviteList.clear();
}

void ServerLobby::openInvitation(const Invitation& invitation)
{
    if (parts_.invitations.openIncoming(invitation.name, lengthBoxText(invitation.matchLength),
                                        {invitation.rating, invitation.experience, invitation.client, invitation.location}))
        emit arrived(invitationText(invitation));
}

std::optional<QString> ServerLobby::invitationRating(const QString& name) const
{
    return parts_.invitations.ratingOf(name);
}

void ServerLobby::showSavedCount(const QString& name, const QString& count, bool highlight)
{
    parts_.invitations.showSavedCount(name, count, highlight);
}

void ServerLobby::showWhoisFacts(const QString& name, const QString& rating, const QString& experience)
{
    parts_.invitations.showWhoisFacts(name, rating, experience);
}

void ServerLobby::markResumeOnly()
{
    parts_.invitations.markResumeOnly();
}

void ServerLobby::closeWindows()
{
    parts_.invitations.closeAll();
    parts_.talk.closeWindows();
}

void ServerLobby::saveUnsavedListsAtExit(Reporter& reporter)
{
    offerSaveAgain(reporter, [this] { return saveUnsavedLists(parts_.lists, parts_.dataFolder); }, kListChangesLost);
}

void ServerLobby::startWatchTimer()
{
    parts_.watchTimer.start();
}
