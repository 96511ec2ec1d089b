#pragma once
// The two engine requests the game makes. The engine layer implements it.
#include "game/game_state.h"
#include <QString>

using EngineBoard = decltype(GameState::engineBoard);

struct LegalMoves {
    int count = 0;      // checker moves (0..4) the roll allows the side on roll
    int dieMoved = 0;   // with one legal move: 1 when it needs die1 (the larger), else 2
};

struct CubeQuery {
    int whichSide = 0;  // 0 the local side, 1 the engine
    int cubeVal = 1;
    int matchLength = 0;
    int score1 = 0;
    int score2 = 0;
    int isCrawford = 0;
    bool isJacoby = false;
    bool isBeaver = false;
    int die1 = 0;
    int die2 = 0;
    QString action;     // "cube", "move", "resign", "gwc", or empty (rate the roll's luck)
    int plies = 0;
};

class EnginePort {
public:
    virtual ~EnginePort() = default;
    // sideOnRoll 0 = black (the local side), 1 = white, in `board` (GameState::engineBoard).
    virtual LegalMoves pubEvalMoveCount(const EngineBoard& board, int sideOnRoll, int die1, int die2) = 0;
    // "cube": "DOUBLE TAKE", "DOUBLE PASS", "TOO GOOD" or "NO DOUBLE"; "move": from-to
    // pairs, empty when there is none; "resign": "resign n ", "resign g " or another text.
    virtual QString getCubeActionBestMove(const CubeQuery& query) = 0;
};
