/*
 * Adapts the lobby's parts to the output filter's LobbySeam: each override forwards to the gag
 * lists, the player panel or the invitation windows, repacking facts where their shapes differ.
 * The kibitz pane and the watch timer are attached after construction and may be absent, in which
 * case notices and watch starts are dropped without error.
 */
#include "lobby/filter_lobby.h"
#include "lobby/invitations.h"
#include "lobby/lobby_lists.h"
#include "lobby/player_panel.h"
#include "lobby/talk.h"
#include "lobby/watch_timer.h"

FilterLobby::FilterLobby(const LobbyLists& lists, Invitations& invitations, PlayerPanel& players)
    : lists_(lists), invitations_(invitations), players_(players)
{
}

void FilterLobby::showKibitz(const QString& text)
{
    if (talk_)
        talk_->showWatcherNotice(text);
}

void FilterLobby::refreshPlayerList()
{
    players_.refresh();
}

std::optional<PlayerFacts> FilterLobby::findPlayer(const QString& name) const
{
    const auto record = players_.findPlayer(name);
    if (!record)
        return std::nullopt;
    // Only the rating goes through ratingDigits; experience, client and location pass on as the
    // panel holds them.
    return PlayerFacts{ratingDigits(record->rating), record->experience, record->client, record->location};
}

bool FilterLobby::isGagged(const QString& name) const
{
    // The leading :: picks the free function rather than this member, which would otherwise call
    // itself.
    return ::isGagged(lists_, name);
}

void FilterLobby::openInvitation(const Invitation& invitation)
{
    // The invitation's facts are repacked in InviteFacts' order: rating, experience, client,
    // location.
    invitations_.openIncoming(invitation.name, invitation.matchLength,
                              {invitation.rating, invitation.experience, invitation.client, invitation.location});
}

std::optional<QString> FilterLobby::invitationRating(const QString& name) const
{
    return invitations_.ratingOf(name);
}

void FilterLobby::showSavedCount(const QString& name, const QString& count, bool highlight)
{
    invitations_.showSavedCount(name, count, highlight);
}

void FilterLobby::showWhoisFacts(const QString& name, const QString& rating, const QString& experience)
{
    invitations_.showWhoisFacts(name, rating, experience);
}

void FilterLobby::markResumeOnly()
{
    invitations_.markResumeOnly();
}

void FilterLobby::startWatchTimer()
{
    if (watchTimer_)
        watchTimer_->start();
}
