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
    // pairs in the move-text form ("13-7 8-7", "bar-20", "3-off") in the model's point
    // numbering (checkers.h), empty when there is none; "resign": "resign n ",
    // "resign g " or another text.
    virtual QString getCubeActionBestMove(const CubeQuery& query) = 0;
};

// The query with the match state of `gs`.
inline CubeQuery cubeQuery(const GameState& gs, int whichSide, int die1, int die2, const QString& action, int plies)
{
    return CubeQuery{whichSide, gs.theCubeVal, gs.thematchlength, gs.theMatchscore1, gs.thematchscore2,
                     gs.isCrawford, gs.isJacoby, gs.isBeaver, die1, die2, action, plies};
}
