#pragma once
// The lobby as the output filter reaches it: the gag list, the player list and the
// invitation windows. The kibitz pane and the watch timer come with talk; until then
// those requests do nothing.
#include "session/filter_world.h"

struct LobbyLists;
class Invitations;
class PlayerPanel;

class FilterLobby : public LobbySeam {
public:
    FilterLobby(const LobbyLists& lists, Invitations& invitations, PlayerPanel& players);

    void refreshPlayerList() override;
    bool isGagged(const QString& name) const override;
    void showKibitz(const QString&) override {}
    void startWatchTimer() override {}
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
};
