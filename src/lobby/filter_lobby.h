#pragma once
// The lobby as the output filter reaches it: the gag list, the player list, the
// invitation windows, the watch timer, and the kibitz pane for the watchers' notices.
#include "session/filter_world.h"

struct LobbyLists;
class Invitations;
class PlayerPanel;
class Talk;
class WatchTimer;

class FilterLobby : public LobbySeam {
public:
    FilterLobby(const LobbyLists& lists, Invitations& invitations, PlayerPanel& players);
    // The timer that asks about the watched player; without one a watch asks nothing.
    void attach(WatchTimer& timer) { watchTimer_ = &timer; }
    // The kibitz pane, once talk exists; until then a notice shows nowhere.
    void attach(Talk* talk) { talk_ = talk; }

    void refreshPlayerList() override;
    bool isGagged(const QString& name) const override;
    void showKibitz(const QString& text) override;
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
    Talk* talk_ = nullptr;
    WatchTimer* watchTimer_ = nullptr;
};
