#pragma once
// The player commands wired into the main window: the popup menu on the grids and the
// opponent's name label, the watch timer, the auto-invite list and its menu, and the
// statistics viewer of the Edit menu.
#include "lobby/auto_invites.h"
#include "lobby/player_commands.h"
#include "lobby/player_menu.h"
#include "lobby/stats_viewer.h"
#include "lobby/watch_timer.h"
#include <QPointer>
#include <memory>

class Invitations;
class MainWindow;
class Match;
class PlayerPanel;
class Records;
class Reporter;
class ServerLink;
class TalkCommands;
struct KnownPlayers;
struct SessionFlags;

struct PlayerWiringParts {
    MainWindow& window;
    Match& game;                  // whom the opponent's label names; the auto-invites' match
    SessionFlags& session;        // whom the user talks with; the user's name
    QString dataFolder;           // friends.txt, for the statistics viewer
    PlayerPanel& players;
    Invitations& invitations;
    KnownPlayers& lists;
    ServerLink& server;
    Records& records;
    Reporter& reporter;
    TalkCommands& talk;
    std::function<void()> markReady;
};

class PlayerWiring {
public:
    explicit PlayerWiring(PlayerWiringParts parts);
    ~PlayerWiring();

    PlayerCommands& commands() { return commands_; }
    PlayerMenu& menu() { return *menu_; }
    WatchTimer& watchTimer() { return *watchTimer_; }
    AutoInvites& autoInvites() { return autoInvites_; }
    StatsViewer* statsViewer() const { return statsViewer_; }
    // "View Stats": the viewer, one at a time.
    void openStatsViewer();

private:
    void wireOpponentLabel();
    void wireAutoInviteMenu();

    PlayerWiringParts parts_;
    PlayerCommands commands_;
    AutoInvites autoInvites_;
    QPointer<PlayerMenu> menu_;
    QPointer<WatchTimer> watchTimer_;
    QPointer<StatsViewer> statsViewer_;
};
