#pragma once
// Our own legal-move generator on the engine's 50-count position (see
// engine_position.h). It never needs the engine process, so online play can count
// legal moves without it.
//
// Step numbering is the mover's own: 0..23 a point (distance from home minus one),
// 24 the bar, -1 borne off.
#include "game/engine_position.h"
#include <array>
#include <vector>

struct CheckerStep {
    int from = -1;
    int to = -2;
    bool operator==(const CheckerStep&) const = default;
};

struct Play {
    std::array<CheckerStep, 4> steps{};
    int count = 0;              // checker steps used, 0..4
    EnginePosition after{};     // the position after the play, still the mover on roll
};

// Every legal play of the roll for the side on roll: the most dice that can be used,
// the larger die when only one of two can be, four steps for doublets; plays that
// lead to the same position are listed once. A roll that cannot be played gives one
// play of 0 steps.
std::vector<Play> legalPlays(const EnginePosition& pos, int die1, int die2);

// The position after one step of the side on roll (a hit goes to the other bar).
// The step must be legal.
void applyStep(EnginePosition& pos, CheckerStep step);

// The plays ordered by a quick static judgement (made points, blots, hits, pips),
// best first; deterministic for equal scores.
std::vector<Play> rankedPlays(const EnginePosition& pos, int die1, int die2);

// The first play of rankedPlays as a move array (pairs at 0/1 .. 6/7, unused pairs
// from -1, to -2): what the client needs to count the checker moves of a roll,
// online and offline, without the engine process.
void findPubevalMove(int die1, int die2, const EnginePosition& pos, int32_t* bestMove);

// Writes the steps of a play into a move array as above.
void writeMoveArray(const Play& play, int32_t* bestMove);
