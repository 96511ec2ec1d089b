#pragma once
// The engine door: what offline play, the turn controller and the hint ask of the
// backgammon engine. The engine room (src/engine) answers it over GNU Backgammon;
// tests give a double. Every request names the side on roll (whichSide 0 the local
// side, black, "You"; 1 the engine, white, "GnuBG") and carries the position and the
// match state as the game holds them.
//
// A request with dice (and not in self-play) also rates the luck of that roll, and a
// lucky or unlucky one plays a talking sound. A request the engine cannot answer
// shows "error in GetCubAction" and the reason and answers empty (a move request
// then answers our own generator's first play, so the game goes on). Until the
// engine has been started every request but the legal-move count answers empty.
#include "game/engine_board.h"
#include "game/resign_texts.h"
#include "game/movegen.h"
#include <QString>
#include <optional>

struct GameState;

struct EngineQuery {
    EngineBoard board{};          // GameState::engineBoard
    int whichSide = 0;            // the side on roll
    int cubeVal = 1;
    bool blackOwnsCube = false;
    int matchLength = 0;
    int score1 = 0;               // the local side's score
    int score2 = 0;
    int isCrawford = 0;
    bool isJacoby = false;
    bool isBeaver = false;
    int die1 = 0;                 // 0: no dice
    int die2 = 0;
    int plies = 0;                // the search depth of a move (0..3)
    bool selfPlay = false;        // no luck is rated in self-play
    bool localNumbering = false;  // move texts in the local side's numbering (ismyTurn)
};

// The query for the match state of `gs`.
EngineQuery engineQuery(const GameState& gs, int whichSide, int die1, int die2, int plies);

// A best move: the play itself, which the game plays as it is, and the same play
// written for the log and the server pane after "You move " or "GnuBG moves ": pairs
// "from-to" and two blanks each ("13-7  8-7  ", "bar-20  ", "3-off  "), in the model's
// point numbering (checkers.h); empty when there is none. pairs counts them.
struct EngineMove {
    QString text;
    int pairs = 0;
    Play play{};   // the steps written, in the mover's numbering (movegen.h)
};

namespace gnuverdict {
extern const QString doubleTake;   // "DOUBLE TAKE"
extern const QString doublePass;   // "DOUBLE PASS"
extern const QString tooGood;      // "TOO GOOD"
extern const QString noDouble;     // "NO DOUBLE"
}


class Engine {
public:
    virtual ~Engine() = default;
    // The checker moves a roll allows the side on roll, from our own generator:
    // online and offline, with or without the engine process.
    virtual LegalMoves legalMoveCount(const EngineBoard& board, int sideOnRoll, int die1, int die2) = 0;
    // Whether the side on roll doubles and the other takes: one of gnuverdict, or
    // empty (the cube is disabled in the preferences, or no answer).
    virtual QString cubeDecision(const EngineQuery& query) = 0;
    // The best play of the dice at the query's plies.
    virtual EngineMove bestMove(const EngineQuery& query) = 0;
    // Whether the engine resigns to the local side on roll: resignNormal,
    // resignGammon, resignBackgammon (money play only) or empty; it also refreshes the
    // shown winning chances.
    virtual QString resignDecision(const EngineQuery& query) = 0;
    // Whether the engine takes the local side's resignation (resignNormal, resignGammon
    // or resignBackgammon) in the query's position, the local side on roll, as GNU
    // Backgammon judges it: it takes one that gives it no less than playing on would.
    // Empty when the engine gave no answer.
    virtual std::optional<bool> acceptsResignation(const EngineQuery& query, const QString& offered) = 0;
    // Shows the winning chances of both sides (the labels under the pip counts) in the
    // position of the query, with its side on roll.
    virtual void winningChance(const EngineQuery& query) = 0;
    // Only rates the luck of the query's roll.
    virtual void luck(const EngineQuery& query) = 0;
};

// What the engine's answers show in the window; the main window implements it over
// its labels, message boxes and the talking-sound player.
class EngineUi {
public:
    virtual ~EngineUi() = default;
    virtual void processEvents() = 0;
    virtual void setWaitCursor(bool on) = 0;
    // lblwinsB and lblwinsW
    virtual void showWinChances(const QString& local, const QString& engine) = 0;
    virtual void showMessage(const QString& text) = 0;
    // Plays one sound file synchronously (only while talking sounds are on).
    virtual void playTalkingSound(const QString& path) = 0;
};
