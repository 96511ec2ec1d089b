#pragma once
// The match being played or watched: the game's one door. It owns the game state; every
// other room reads the position, names, scores, cube, dice and turn flags through
// state(), and changes them only by handing the game an input or asking for one of the
// named changes below, each saying what happened, so the game is the only writer of its
// state.
//
// The playing objects (game/match_play.h) and the offline match against the engine
// stay inside the room: the door is built over the services they work with, which are
// made before it and outlive it, and builds them over its own state.
//
// In: board lines and move texts (the line dispatcher), presses on board places (the
// display turns a mouse press into a BoardPress), the buttons and menus (roll, accept,
// reject, resign, undo, the lower panel), the winners' checkers (the output filter),
// the offline menu, keys and the hint. Out: everything it shows is announced through
// events(), to which the drawn board, the window's labels and buttons and the server
// pane subscribe (what the labels tell is kept in the game state as values, see
// captions.h); lines to the server go through ServerLink, and the lines built for
// offline play are announced too. The status blink's timer is the game's.
#include "game/board_line.h"
#include "game/board_press.h"
#include "game/game_parts.h"
#include "game/game_state.h"
#include "game/match_events.h"
#include "game/move_text.h"
#include <functional>
#include <memory>

struct OfflineStartPosition;
struct Settings;

// What the game plays with, by reference: the program's services, the settings, and
// what the offline match needs to start the engine.
struct MatchParts : GameParts {
    Settings& settings;         // read by the play; the offline ratings are written to it
    // Starts the engine for offline play; false and the reason when it cannot.
    std::function<bool(QString* why)> startEngine;
};

class Match {
public:
    // The play starts over these services, which outlive the door.
    explicit Match(const MatchParts& services);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    const GameState& state() const { return state_; }
    // What the game announces; it lives as long as the door.
    MatchEvents& events() { return events_; }
    const MatchEvents& events() const { return events_; }

    // The line dispatcher: board lines and move texts, typed from its one cut of the line.
    void boardLine(const BoardLineResult& line);
    void moveText(const MoveText& moves);
    // A line as the server sends it, cut here once: a board line when its first token is
    // "board", else a move text.
    void processBoardOutput(const QString& line);
    // A match the user plays starts: it is logged, the first board line shows its roll,
    // and no double, move count or legal moves are left of the last one.
    void matchStarts();
    // "You roll ..." (mine) or the opponent's "... rolls ...": whose turn it is; no
    // moves are asked for yet.
    void turnRolled(bool mine);
    // "Please move N pieces.": how many checkers the server waits for.
    void setMovesToMake(int count) { state_.MovesToMake = count; }

    // The output filter: the winner's checkers borne off, what the opponent's position
    // would lose were it played out, and the move taken back.
    void winnerBlack();
    void winnerWhite();
    QString getResignType(int side) const;
    void undoMove();
    // One step of the status blink (the game's blink timer runs it every 1200 ms while
    // the status blinks).
    void statusBlink();
    // Whether the status line blinks now.
    bool isStatusBlinking() const;

    // The board, buttons and menus.
    void press(const BoardPress& press);
    void rollAction();
    void lowerPanelClick();
    void accept();
    void reject();
    void rejectButton();
    void resign();

    // The offline match against the engine.
    // The offline menu: prepares the engine (the first time); false when offline play
    // cannot start, else the invitation dialog for the engine follows.
    bool prepareMatch(bool online);
    // A game against the engine from this position, the local side on roll with newly
    // rolled dice; the engine is started the first time. False when it cannot start.
    bool startFromPosition(const OfflineStartPosition& position);
    // Menu "Toggle Double" and the hint button: with dice the best move shown, without
    // dice the cube verdict in the status line (in self-play acted on).
    void toggleDouble();
    // A key of the main window by its character code (Esc ends self-play after asking).
    void keyPress(int key);
    // A line the user typed for the server while none is connected: the player's own
    // commands (move, roll, double, accept, reject, resign n|g|b) play the game against
    // the engine; for any other line, or one that cannot be played now, the server
    // pane and the status line say why it went nowhere.
    void playTyped(const QString& line);

    // What the status line says, kept and announced to the labels (see captions.h).
    void showStatus(const QString& text);
    // Kept only, for a status line that its room shows itself.
    void recordStatus(const QString& text);
    // The status line starts blinking.
    void startStatusBlink();
    // Both pip counts rebuilt from the checkers and announced to the labels.
    void recountPips();
    // The buttons and menu items that answer a double or a resignation are enabled.
    void enableDoubleAnswers();
    // cmdDouble2's picture: whether the local side is asked before each roll whether
    // to double.
    void showAutoRollPicture(bool asks);

    // Whether the local side is asked before each roll whether to double.
    void askToDouble(bool asks);
    // The server's answer to "toggle double ": it asks before each roll now, or not.
    void doubleAnswered(bool asks);
    // The local side is to roll: it already did, or the opponent could not move.
    void myTurnToRoll();
    // The server asks the local side to roll or double: a press on the cube doubles.
    void rollOrDoubleAsked();
    // A side could not move: its dice leave the board; when it is the opponent, the
    // local side is to roll, without dice.
    void danced(bool localSide);
    // The next board line is taken as a fresh position, without the shown dice.
    void takeFreshPosition();
    // The next press on the board first resets the move entry.
    void resetMoveEntry();
    // A double was offered ("doubles.") and the cube turned to the next value, which
    // the board shows offered to the other side of the one who doubled.
    void doubleOffered();
    void cubeDoubled(bool byLocalSide);
    // A replay feeds its next lines, shown step by step or not. The replay reads them
    // as the server's, through the session's line input, and waits what their drawing
    // owes on its own timer (game/replay_pace.h): the game itself does not wait.
    void replayStepping(bool stepping) { state_.replayStepping = stepping; }
    // The player whom the canned lines name.
    void pickPlayer(const QString& name);

    // The local user watches a game now, and plays none.
    void startWatching();
    // The match was saved by the server to resume later.
    void matchSaved();
    // The match ended and its log is closed.
    void matchEnded();
    // The server told who won a game and its points: the scores count them at once,
    // before the next game's board line (a match's last game has none).
    void gameWonBy(bool localSide, int points);
    // The server told the match's final score, the winner's first.
    void matchWonBy(bool localSide, int winnerScore, int loserScore);
    // The log of the match stops (the connection ends).
    void stopLogging();
    // A dropped match's log was loaded: it goes on where it stopped.
    void droppedMatchResumed();

    // The connection is up: nothing of an offline match or replay carries over, and no
    // local play goes on.
    void connectionOpened();
    // The offline state of the whole window.
    void resetToOffline();
    // A replay is about to show a saved log: nothing is played.
    void stopPlaying();
    // A board that is shown only, as the geometry test's: no match goes on.
    void showStillBoard();

    // Offline matches: the length the invitation offers (the last one played, or the
    // given one when none was), and no self play.
    int offlineMatchLength(int fallback);
    // The invitation window's start of a match against the engine: the match starts,
    // the server's join line for it is announced, and the engine's first game begins.
    void playOfflineMatch(int length, bool selfPlay);
    void stopSelfPlay();

    // Online matches the user starts or accepts, with the length they name: only a
    // length of points changes the length offered offline; unset (a resume) and an
    // unlimited match leave it as it was.
    // An invitation to the player went out: the user watches no more once it names points.
    void inviteSent(const QString& name, std::optional<MatchLength> length);
    // The user joined the player's invitation to resume their saved match. The match
    // is played from the server's line that resumes it, as every match is: that line
    // puts the saved lines back in front of the log.
    void joinedResumedMatch(const QString& name);
    // The user joined the player's invitation to a new match.
    void joinedNewMatch(const QString& name, std::optional<MatchLength> length);
    // A player went on the auto-invite list with that length.
    void autoInviteRecorded(std::optional<MatchLength> length);
    // The auto-invite list invited the player, who turned ready.
    void autoInviteSent(const QString& name, std::optional<MatchLength> length);

protected:
    // Only for a stand-in that a test derives from the door, to arrange a state directly;
    // the game's own objects write the state through the PlayParts the door builds.
    GameState& writableState() { return state_; }

private:
    // The next offline invitation offers this length of points; anything else keeps
    // the one it offers.
    void offerLength(std::optional<MatchLength> length);
    // The engine's match begins once its length is set (isNewMatch).
    void newGnubgGame();

    struct Room;
    GameState state_;
    MatchEvents events_;   // before the room, which emits through it
    std::unique_ptr<Room> room_;
};
