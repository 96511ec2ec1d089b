#include "lobby/server_lobby.h"
#include "lobby/invitations.h"
#include "lobby/known_players.h"
#include "lobby/offered_length.h"
#include "lobby/player_panel.h"
#include "lobby/talk.h"
#include "lobby/watch_timer.h"
#include "base/save_again.h"

namespace {
const QString kListChangesLost = QStringLiteral("The changes to the list are lost when the program ends.");
} // namespace

ServerLobby::ServerLobby(ServerLobbyParts parts)
    : parts_(std::move(parts))
{
}

void ServerLobby::addPlayer(const WhoRecord& who)
{
    if (players_)
        players_->addPlayer(who);
}

void ServerLobby::removePlayer(const Logout& logout)
{
    if (players_)
        players_->removePlayer(logout);
}

void ServerLobby::firstWhoListLoaded()
{
    if (players_)
        players_->firstWhoListLoaded();
}

void ServerLobby::clearPlayerLists()
{
    if (players_)
        players_->list().clearRows();
    // After the rows: the friends counter counts the friends list, which stays.
    if (parts_.clearPlayerCounters)
        parts_.clearPlayerCounters();
}

void ServerLobby::showPlayerLists(bool visible)
{
    if (parts_.showPlayerLists)
        parts_.showPlayerLists(visible);
}

void ServerLobby::refreshPlayerList()
{
    if (players_)
        players_->refresh();
}

void ServerLobby::setPlayerListTip(const QString& text)
{
    if (parts_.playerListTip)
        parts_.playerListTip(text);
}

std::optional<PlayerFacts> ServerLobby::findPlayer(const QString& name) const
{
    const auto record = players_ ? players_->findPlayer(name) : std::nullopt;
    if (!record)
        return std::nullopt;
    return PlayerFacts{ratingDigits(record->rating), record->experience, record->client, record->location};
}

void ServerLobby::showTalk(const TalkLine& talk)
{
    if (talk_)
        talk_->showTalk(talk);
}

void ServerLobby::clearTalkPanes()
{
    if (talk_)
        talk_->clearTalkPanes();
}

void ServerLobby::clearKibitzPane()
{
    if (talk_)
        talk_->clearKibitzPane();
}

void ServerLobby::reloadCannedMenus()
{
    if (talk_)
        talk_->loadKibitzMenu();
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
    if (invitations_)
        invitations_->openIncoming(invitation.name, lengthBoxText(invitation.matchLength),
                                   {invitation.rating, invitation.experience, invitation.client, invitation.location});
}

std::optional<QString> ServerLobby::invitationRating(const QString& name) const
{
    return invitations_ ? invitations_->ratingOf(name) : std::nullopt;
}

void ServerLobby::showSavedCount(const QString& name, const QString& count, bool highlight)
{
    if (invitations_)
        invitations_->showSavedCount(name, count, highlight);
}

void ServerLobby::showWhoisFacts(const QString& name, const QString& rating, const QString& experience)
{
    if (invitations_)
        invitations_->showWhoisFacts(name, rating, experience);
}

void ServerLobby::markResumeOnly()
{
    if (invitations_)
        invitations_->markResumeOnly();
}

void ServerLobby::closeWindows()
{
    if (invitations_)
        invitations_->closeAll();
    if (talk_)
        talk_->closeWindows();
}

void ServerLobby::saveUnsavedListsAtExit(Reporter& reporter)
{
    offerSaveAgain(reporter, [this] { return saveUnsavedLists(parts_.lists, parts_.dataFolder); }, kListChangesLost);
}

void ServerLobby::startWatchTimer()
{
    if (watchTimer_)
        watchTimer_->start();
}
