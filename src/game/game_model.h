#pragma once
// The game's state and its one owner. Every room reads the position, names, scores,
// cube, dice and turn flags through state(); a room outside the game changes them only
// by asking for one of the named changes below, each saying what happened, so the game
// is the only writer of its state. The game's own objects (the GameContext that Match
// plays over) work on play().
#include "game/board_ui.h"
#include "game/game_state.h"

class GameModel {
public:
    const GameState& state() const { return state_; }
    // For the game room's own objects only: the GameContext is built over it.
    GameState& play() { return state_; }

    // What a label of the board shows, recorded and shown (see captions.h).
    void showCaption(BoardUi& ui, BoardUi::Label label, const QString& text);
    // Recorded only, for a label that its room shows itself.
    void recordCaption(BoardUi::Label label, const QString& text);
    // Both pip counts rebuilt from the checkers and shown.
    void recountPips(BoardUi& ui);

    // Whether the local side is asked before each roll whether to double.
    void askToDouble(bool asks);
    // The local side is to roll: it already did, or the opponent could not move.
    void myTurnToRoll();
    void opponentDanced();
    // The next board line is taken as a fresh position, without the shown dice.
    void takeFreshPosition();
    // The next press on the board first resets the move entry.
    void resetMoveEntry();
    // A double was offered ("doubles.") and the cube turned to the next value.
    void doubleOffered();
    void cubeDoubled();
    // The player whom the canned lines name.
    void pickPlayer(const QString& name);

    // The local user watches a game now, and plays none.
    void startWatching();
    // The match was saved by the server to resume later.
    void matchSaved();
    // The match ended and its log is closed.
    void matchEnded();
    // The log of the match stops (the connection ends).
    void stopLogging();
    // A dropped match's log was loaded: it goes on where it stopped.
    void droppedMatchResumed();

    // The login dialog opens: nothing of an offline match or replay carries over.
    void leaveOfflinePlay();
    // The connection is up: no local play goes on.
    void connectionOpened();
    // The offline state of the whole window.
    void resetToOffline();
    // A replay is about to show a saved log: nothing is played.
    void stopPlaying();
    // A board that is shown only, as the geometry test's: no match goes on.
    void showStillBoard();

    // Offline matches: the length the invitation offers (the last one played, or the
    // given one when none was), the start of a match, and no self play.
    int offlineMatchLength(int fallback);
    void startOfflineMatch(int length, bool selfPlay);
    void stopSelfPlay();

    // Online matches the user starts or accepts; points is the length, 0 for a resume
    // or an unlimited match, which leaves the offered length as it was.
    // An invitation to the player went out: the user watches no more once it names points.
    void inviteSent(const QString& name, int points);
    // The user joined the player's invitation to resume their saved match.
    void joinedResumedMatch(const QString& name);
    // The user joined the player's invitation to a new match.
    void joinedNewMatch(const QString& name, int points);
    // A player went on the auto-invite list with that length.
    void autoInviteRecorded(int points);
    // The auto-invite list invited the player, who turned ready.
    void autoInviteSent(const QString& name, int points);

private:
    // The next offline invitation offers this length; 0 keeps the one it offers.
    void offerLength(int points);

    GameState state_;
};
