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
// reject, resign, undo, the lower panel), the server's game texts as typed values
// (read), the offline menu, keys and the hint. Out: everything it shows is announced through
// events(), to which the drawn board, the window's labels and buttons and the server
// pane subscribe (what the labels tell is kept in the game state as values, see
// captions.h); lines to the server go through ServerLink, and the lines of offline
// play are announced for the log and the server pane only. The status blink's timer is the game's.
#include "game/board_line.h"
#include "game/board_press.h"
#include "game/game_parts.h"
#include "game/game_state.h"
#include "game/game_text.h"
#include "game/match_change.h"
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

    // A game text of the server, typed by the session (or made by offline play): what
    // it means for the game is applied here (game/text_rules.h).
    void read(const GameText& text);
    // What another room tells the game happened (game/match_change.h).
    void change(MatchChange what);

    // The move entered is taken back.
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
    // The New Game button asks first, unless a game has just ended: true on Yes.
    bool newMatchWanted(bool online);
    // A game against the engine from this position, the local side on roll with newly
    // rolled dice; the engine is started the first time. False when it cannot start.
    bool startFromPosition(const OfflineStartPosition& position);
    // The hint button, and menu "Toggle Double" offline: with dice the best move shown,
    // without dice the cube verdict in the status line (in self-play acted on). The
    // player's clicks, keys and typed moves that come while the hint runs (its engine
    // request, its move shown and taken back) are played once it has ended.
    void hint();
    // Menu "Toggle Double" (Ctrl+D): offline the hint; online "toggle double " while
    // connected, so the server asks, or stops asking, before each roll.
    void toggleDouble();
    // A key of the main window by its character code (Esc ends self-play after asking).
    void keyPress(int key);
    // A line the user typed for the server. While none is connected the player's own
    // commands (move, roll, double, accept, reject, resign n|g|b) play the game against
    // the engine; for any other line, or one that cannot be played now, the server
    // pane and the status line say why it went nowhere. While one is connected only
    // the player's own move in his turn is played here, as on the board (logged and
    // sent). False: the line is not the game's, and goes to the server as typed.
    bool playTyped(const QString& line);

    // What the status line says, kept and announced to the labels (see captions.h).
    void showStatus(const QString& text);
    // Kept only, for a status line that its room shows itself.
    void recordStatus(const QString& text);

    // A replay feeds its next lines, shown step by step or not. The replay reads them
    // as the server's, through the session's line input, and waits what their drawing
    // owes on its own timer (game/replay_pace.h): the game itself does not wait.
    void replayStepping(bool stepping) { state_.replayStepping = stepping; }

    // Offline matches: the length the invitation offers (the last one played, or the
    // given one when none was).
    int offlineMatchLength(int fallback);
    // The invitation window's start of a match against the engine: the server's join
    // line for it is written, which starts the match, and the engine's first game begins.
    void playOfflineMatch(int length, bool selfPlay);

    // An invitation of the lobby (game/match_change.h).
    void invitation(const InvitationStep& step);

protected:
    // Only for a stand-in that a test derives from the door, to arrange a state directly;
    // the game's own objects write the state through the PlayParts the door builds.
    GameState& writableState() { return state_; }

private:
    // The player's input: at once, or, while the hint runs, once it has ended.
    void whenNoHintRuns(std::function<void()> input);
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
