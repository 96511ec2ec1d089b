#pragma once
// Inside the engine room: the judgements the engine wrapper (gnu_vb.h) asks of GNU
// Backgammon, in the engine's own integers. GnubgLibrary answers them over the gnubg
// processes; tests give a double. Positions are the engine board (game/engine_board.h)
// with the side on roll beside it.
//
// A request that cannot be answered (engine missing, dead, timed out, position not
// valid) throws EngineError with a message for the user; one given up because the
// program is ending throws EngineAbandoned.
#include "game/engine_board.h"
#include "game/movegen.h"
#include <QString>
#include <array>
#include <stdexcept>

class EngineError : public std::runtime_error {
public:
    explicit EngineError(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// A request given up because the program is ending: nothing to tell the player.
class EngineAbandoned : public EngineError {
public:
    using EngineError::EngineError;
};

// A request refused because the engine still works on an earlier one, which goes on;
// the player has been told already.
class EngineBusy : public EngineError {
public:
    using EngineError::EngineError;
};

// The cube information of a request, as the engine counts it: the side on roll is
// side 1, the other side 0.
struct EngineCube {
    int value = 1;
    int owner = -1;      // -1 centred, 1 the side on roll, 0 the other side
    int matchLength = 0; // 0 money
    int score[2] = {0, 0};
    bool crawford = false;
    bool jacoby = false;
    bool beaver = false;
};

namespace engineout {
constexpr int Certain = 10000;
constexpr int Double = 1;
constexpr int TooGood = 2;
constexpr int Take = 1;
}

// An evaluation in hundredths of a percent (10000 = certain), for the side on roll:
//   [0] cubeful equity (money) or match winning chance (match), times 10000
//   [1] win  [2] win gammon  [3] win backgammon  [4] lose gammon  [5] lose backgammon
//   (gammons include backgammons).
using Evaluation = std::array<int, 6>;

// A cube decision: decision 1 double, 2 too good, 0 no double; take 1 when the other
// side takes a double, 0 when it passes.
struct CubeAnswer {
    int decision = 0;
    int take = 0;
};

class EngineLibrary {
public:
    virtual ~EngineLibrary() = default;
    // Starts the engine and proves that it evaluates.
    virtual void initialise() = 0;
    virtual Evaluation evaluate(const EngineBoard& board, int onRoll, const EngineCube& cube, int plies,
                                bool cubeful) = 0;
    virtual CubeAnswer cubeDecision(const EngineBoard& board, int onRoll, const EngineCube& cube) = 0;
    // Whether the other side accepts the resignation the side on roll offers: 1 a single
    // game, 2 a gammon, 3 a backgammon.
    virtual bool acceptsResignation(const EngineBoard& board, int onRoll, const EngineCube& cube, int resigned) = 0;
    // The best play of the roll at 0 to 3 plies; one of legalPlays.
    virtual Play bestMove(const EngineBoard& board, int onRoll, const EngineCube& cube, int die1, int die2,
                          int plies) = 0;
    // The luck of the roll for the side on roll, see gnubg_library.h for the scale.
    virtual int luck(const EngineBoard& board, int onRoll, const EngineCube& cube, int die1, int die2) = 0;
};
