#pragma once
// Our own legal-move generator on the engine board (engine_board.h): the rules of a
// roll, the check of the engine's answers and the fallback when the engine fails. It
// never needs the engine process, so online play can count legal moves without it.
//
// Step numbering is the mover's own, as the engine's move pairs are: 0..23 a point
// (distance from home minus one), 24 the bar, -1 borne off.
#include "game/engine_board.h"
#include <array>
#include <vector>

struct CheckerStep {
    int from = -1;
    int to = -2;
    bool operator==(const CheckerStep&) const = default;
};

namespace movestep {
constexpr int Bar = 24;
constexpr int Off = -1;
constexpr int EndOfList = -2;
}

struct Play {
    std::array<CheckerStep, 4> steps{};
    int count = 0;              // checker steps used, 0..4
    EngineBoard after{};        // the position after the play, the same side still on roll
};

// Every legal play of the roll for the side onRoll: the most dice that can be used,
// the larger die when only one of two can be, four steps for doublets; plays that
// lead to the same position are listed once. A roll that cannot be played gives one
// play of 0 steps.
std::vector<Play> legalPlays(const EngineBoard& board, int onRoll, int die1, int die2);

// Whether legalPlays lists more than one play, told as soon as two plays are found.
bool rollHasChoice(const EngineBoard& board, int onRoll, int die1, int die2);

// The position after one step of the side onRoll (a hit goes to the other bar, a
// checker borne off to its tray). The step must be legal.
void applyStep(EngineBoard& board, int onRoll, CheckerStep step);

// The plays ordered by a quick static judgement (made points, blots, hits, pips),
// best first; deterministic for equal scores.
std::vector<Play> rankedPlays(const EngineBoard& board, int onRoll, int die1, int die2);

// The checker moves a roll allows, as the turn controller counts them.
struct LegalMoves {
    int count = 0;      // checker moves (0..4) the roll allows the side on roll
    int dieMoved = 0;   // with one legal move: 1 when it needs die1 (the larger), else 2
};

// The count from the first play of rankedPlays; nothing for a position that cannot be
// played or dice outside 1..6.
LegalMoves countLegalMoves(const EngineBoard& board, int onRoll, int die1, int die2);
