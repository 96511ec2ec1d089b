#pragma once
// The lobby's door is built from all its pieces. A test that reaches the door through
// some pieces of its own takes the others from here, each over quiet stand-ins.
#include "lobby/invitations.h"
#include "lobby/player_panel.h"
#include "lobby/server_lobby.h"
#include "lobby/talk.h"
#include "lobby/watch_timer.h"
#include "lobby_fixtures.h"
#include "lobby_test_fakes.h"
#include "talk_fixture.h"
#include <QWidget>

struct SparePieces {
    InviteFixture invite;
    Invitations invitations{invite.doors(), invite.owner};
    PanelParts panel;
    PlayerPanel players{panel.doors()};
    TalkRig talkRig;
    Talk& talk = *talkRig.talk;
    WatchTimer watchTimer{panel.server, panel.game, [] { return QString(); }};
    QWidget playerListView;   // the window's place of the player list

    // The door over the spare pieces alone.
    ServerLobbyParts parts(KnownPlayers& lists, const QString& dataFolder)
    {
        return {lists, dataFolder, invitations, players, talk, watchTimer, playerListView};
    }
};
