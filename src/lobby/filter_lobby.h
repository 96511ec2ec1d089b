#pragma once
// The lobby as the output filter reaches it: the gag list, the player list, the
// invitation windows and the watch timer. The kibitz pane comes with talk; until then
// its request does nothing.
#include "session/filter_world.h"

struct LobbyLists;
class Invitations;
class PlayerPanel;
class WatchTimer;

class FilterLobby : public LobbySeam {
public:
    FilterLobby(const LobbyLists& lists, Invitations& invitations, PlayerPanel& players);
    // The timer that asks about the watched player; without one a watch asks nothing.
    void attach(WatchTimer& timer) { watchTimer_ = &timer; }

    void refreshPlayerList() override;
    bool isGagged(const QString& name) const override;
    void showKibitz(const QString&) override {}
    void startWatchTimer() override;
    std::optional<PlayerFacts> findPlayer(const QString& name) const override;
    void openInvitation(const Invitation& invitation) override;
    std::optional<QString> invitationRating(const QString& name) const override;
    void showSavedCount(const QString& name, const QString& count, bool highlight) override;
    void showWhoisFacts(const QString& name, const QString& rating, const QString& experience) override;
    void markResumeOnly() override;

private:
    const LobbyLists& lists_;
    Invitations& invitations_;
    PlayerPanel& players_;
    WatchTimer* watchTimer_ = nullptr;
};
