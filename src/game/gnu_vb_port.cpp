/*
 * Implements the game's engine port. The legal-move count is worked out locally with the pubeval
 * move search on a checked position, so it needs no engine process. Cube and best-move queries are
 * handed on to the attached offline wrapper. engineStarter attaches the wrapper only once its
 * engine has started, so until then the port gives empty answers.
 */
#include "game/gnu_vb_port.h"
#include "game/gnu_vb.h"
#include "game/log.h"
#include "game/movegen.h"

LegalMoves GnuVbEnginePort::pubEvalMoveCount(const EngineBoard& board, int sideOnRoll, int die1, int die2)
{
    const EnginePosition pos = fillEnginePosition(board, sideOnRoll == 0);
    // An invalid position or a die outside 1..6 gives a default LegalMoves rather than a search.
    if (const QString bad = checkEnginePosition(pos); !bad.isEmpty() || die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) {
        qCWarning(lcGame) << "no legal moves counted:" << (bad.isEmpty() ? QStringLiteral("no dice") : bad);
        return {};
    }
    int32_t move[engineout::Size];
    findPubevalMove(die1, die2, pos, move);
    LegalMoves out;
    // Counts from/to pairs until the first -1 marker, at most four.
    for (int i = 0; i < 4 && move[2 * i] != -1; ++i)
        ++out.count;
    if (out.count == 1) {
        // The die the single step used; a bear-off from below the die's point used the
        // larger die, which the rules make the one to play.
        const int from = move[0], to = move[1];
        // A bear-off (to below 0) from index 2 travels 3 pips, the distance to off.
        const int distance = to < 0 ? from + 1 : from - to;
        const int larger = std::max(die1, die2), smaller = std::min(die1, die2);
        // With dice 5 and 3, a step of 3 gives 2 (the smaller die) and a step of 5 gives 1. A
        // bear-off of 2 pips matches neither, so it gives 1, the larger die. On doubles smaller
        // equals larger, so the answer is always 1.
        out.dieMoved = distance == smaller && distance != larger ? 2 : 1;
    }
    return out;
}

QString GnuVbEnginePort::getCubeActionBestMove(const CubeQuery& q)
{
    // While no wrapper is attached (online, replay, before start-up), every cube or move query
    // answers an empty text.
    if (!vb_)
        return {};
    return vb_->getCubeActionBestMove(q.whichSide, q.cubeVal, q.matchLength, q.score1, q.score2, q.isCrawford,
                                      q.isJacoby ? 1 : 0, q.isBeaver ? 1 : 0, q.die1, q.die2, q.action, q.plies);
}

std::function<bool(QString*)> engineStarter(GnuVB& vb, GnuVbEnginePort& port)
{
    // Captures both by reference, so the wrapper and the port must outlive the returned function.
    return [&vb, &port](QString* why) {
        if (!vb.initialize(why))
            return false;
        // Attached only after a successful initialize, so a failed start leaves the port
        // unattached.
        port.attach(&vb);
        return true;
    };
}
