/*
 * Holds the four cube verdict texts and builds an engine request from the game state. The board,
 * cube, Crawford, Jacoby, beaver and self-play flags are copied as the state holds them, and the
 * length and scores come from the match facts.
 */
#include "game/engine.h"
#include "game/game_state.h"

namespace gnuverdict {
const QString doubleTake = QStringLiteral("DOUBLE TAKE");
const QString doublePass = QStringLiteral("DOUBLE PASS");
const QString tooGood = QStringLiteral("TOO GOOD");
const QString noDouble = QStringLiteral("NO DOUBLE");
}

EngineQuery engineQuery(const GameState& gs, int whichSide, int die1, int die2, int plies)
{
    EngineQuery q;
    q.board = gs.engineBoard;
    q.whichSide = whichSide;
    q.cubeVal = gs.theCubeVal;
    q.blackOwnsCube = gs.blackOwnsCube;
    q.matchLength = gs.facts.lengthPoints();
    q.score1 = gs.facts.localScore();
    q.score2 = gs.facts.opponentScore();
    q.isCrawford = gs.isCrawford;
    q.isJacoby = gs.isJacoby;
    q.isBeaver = gs.isBeaver;
    q.die1 = die1;
    q.die2 = die2;
    q.plies = plies;
    q.selfPlay = gs.selfPlay;
    // Move texts use the local numbering whenever the game state says it is the local side's turn.
    q.localNumbering = gs.ismyTurn;
    return q;
}
