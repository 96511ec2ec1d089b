#pragma once
// What another room tells the game happened, each a named change of the game state
// (Match::change): the session's connection, the window's offline reset and load, the
// records, the replay and the board the geometry test shows; and the invitations of
// the lobby (Match::invitation).
#include "game/match_facts.h"
#include <QString>
#include <optional>

enum class MatchChange {
    // The connection is up: nothing of an offline match or replay carries over, and no
    // local play goes on.
    ConnectionOpened,
    // The connection ended: the match log stops.
    ConnectionEnded,
    // The offline state of the whole window: nothing is played or watched.
    WentOffline,
    // The program loaded: the local side is asked before each roll whether to double.
    Loaded,
    // A replay is about to show a saved log: nothing is played.
    ReplayShown,
    // A board that is shown only, as the geometry test's: no match goes on.
    StillBoardShown,
    // The board was asked for again: the next board line is taken as a fresh position,
    // without the shown dice, the next press first resets the move entry, and both pip
    // counts are rebuilt and shown.
    BoardAskedAgain,
    // The status line starts blinking.
    StatusBlinks,
    // A dropped match's log was loaded: it goes on where it stopped.
    DroppedMatchResumed,
    // The match ended and its log is closed.
    MatchEnded,
    // Self play against the engine stops.
    SelfPlayStopped,
    // The user stopped watching ("unwatch" went out): the watched match is no longer
    // logged, nor its player asked about.
    WatchStopped,
};

// An invitation of the lobby, with the player and the length it names: only a length of
// points changes the length offered offline; unset (a resume) and an unlimited match
// leave it as it was.
struct InvitationStep {
    enum class Kind {
        // An invitation to the player went out: the user watches no more once it names points.
        Sent,
        // The user joined the player's invitation to resume their saved match. The match
        // is played from the server's line that resumes it, as every match is: that line
        // puts the saved lines back in front of the log.
        JoinedResumed,
        // The user joined the player's invitation to a new match.
        JoinedNew,
        // A player went on the auto-invite list with that length.
        AutoInviteRecorded,
        // The auto-invite list invited the player, who turned ready.
        AutoInviteSent,
        // The player was picked in a list: the canned lines name him.
        PlayerPicked,
    };
    Kind kind;
    QString name;
    std::optional<MatchLength> length;
};
