#pragma once
// The lobby as the output filter reaches it: the gag list and the invitation windows.
// The player list, the kibitz pane and the watch timer come with the player list and
// talk; until then the player list knows no one and the other requests do nothing.
#include "session/filter_world.h"

struct LobbyLists;
class Invitations;

class FilterLobby : public LobbySeam {
public:
    FilterLobby(const LobbyLists& lists, Invitations& invitations);

    void refreshPlayerList() override {}
    bool isGagged(const QString& name) const override;
    void showKibitz(const QString&) override {}
    void startWatchTimer() override {}
    std::optional<PlayerFacts> findPlayer(const QString&) const override { return std::nullopt; }
    void openInvitation(const Invitation& invitation) override;
    std::optional<QString> invitationRating(const QString& name) const override;
    void showSavedCount(const QString& name, const QString& count, bool highlight) override;
    void showWhoisFacts(const QString& name, const QString& rating, const QString& experience) override;
    void markResumeOnly() override;

private:
    const LobbyLists& lists_;
    Invitations& invitations_;
};
