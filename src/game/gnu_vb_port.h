#pragma once
// The game's engine port over the engine wrapper. The legal-move count comes from
// our own generator and works online, before any wrapper exists and without the
// engine process; the other requests go to the wrapper of offline play, and answer
// an empty text while none is attached.
#include "game/engine_port.h"
#include <functional>

class GnuVB;

class GnuVbEnginePort : public EnginePort {
public:
    // The wrapper of offline play, or nullptr when it is dropped (online, replay).
    void attach(GnuVB* vb) { vb_ = vb; }
    GnuVB* attached() const { return vb_; }

    LegalMoves pubEvalMoveCount(const EngineBoard& board, int sideOnRoll, int die1, int die2) override;
    QString getCubeActionBestMove(const CubeQuery& query) override;

private:
    GnuVB* vb_ = nullptr;
};

// Starts the wrapper's engine and attaches the wrapper to the port: what the offline
// menu does before the first match.
std::function<bool(QString*)> engineStarter(GnuVB& vb, GnuVbEnginePort& port);
