#pragma once
// The engine layer: the eight functions through which all backgammon judgement
// reaches the client. They exchange 32-bit integers and arrays of them; positions
// are the 50-count EnginePosition (engine_position.h). GnuVB programs against this
// interface, so a test double can stand in for the real engine.
//
// Output of vbEvaluatePosition, in hundredths of a percent (10000 = certain):
//   [0] cubeful equity (money) or match winning chance (match), times 10000
//   [1] win  [2] win gammon  [3] win backgammon  [4] lose gammon  [5] lose backgammon
//   (gammons include backgammons), all for the side on roll.
// Output of vbEvaluatePositionCubeful: [0] 1 double, 2 too good, 0 no double;
//   [1] 1 when the other side takes a double, 0 when it passes.
// Move arrays: up to four (from, to) pairs at 0/1 .. 6/7 in the mover's numbering
//   (0..23 points, 24 bar, -1 off); unused pairs hold from -1, to -2.
//
// A request that cannot be answered (engine missing, dead, timed out, position not
// valid) throws EngineError with a message for the user.
#include <QString>
#include <cstdint>
#include <stdexcept>

class EngineError : public std::runtime_error {
public:
    explicit EngineError(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

namespace engineout {
constexpr int Size = 256;
constexpr int Certain = 10000;
constexpr int Double = 1;
constexpr int TooGood = 2;
constexpr int Take = 1;
}

class Engine {
public:
    virtual ~Engine() = default;
    virtual void vbEvalInitialise() = 0;
    virtual void vbSetEvalContext(int32_t plies, int32_t, int32_t, int32_t, int32_t cubeful) = 0;
    // owner: -1 centred, else the side (0/1) that holds the cube; onMove: the side on
    // roll (0/1); score[side] is that side's score.
    virtual void vbSetCubeInfo(int32_t cubeValue, int32_t owner, int32_t onMove, int32_t matchLength,
                               const int32_t* score, int32_t crawford, int32_t jacoby, int32_t beaver) = 0;
    virtual int32_t vbEvaluatePosition(const int32_t* position, int32_t* output) = 0;
    virtual void vbEvaluatePositionCubeful(const int32_t* position, int32_t* output, int32_t plies) = 0;
    virtual int32_t vbFindBestMove(int32_t* bestMove, int32_t die1, int32_t die2, const int32_t* position) = 0;
    // The luck of the roll for the side on roll, see gnubg_engine.h for the scale.
    virtual int32_t vbLuckAnalysis(const int32_t* position, int32_t die1, int32_t die2, int32_t) = 0;
    virtual void vbFindPubevalMove(int32_t die1, int32_t die2, const int32_t* position, int32_t* bestMove) = 0;
};
