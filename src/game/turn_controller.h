#pragma once
// The local player's gestures on the board: presses on checkers enter moves (the left
// button plays the larger die, the right the smaller), a press on the dice commits
// the turn, a press on the cube offers a double, a press right of the middle rolls;
// undo takes the entered moves back. The display says what a press is on.
#include "game/board_press.h"
#include "game/checker_mover.h"
#include "game/play_parts.h"
#include "game/roll_actions.h"

class TurnController {
public:
    TurnController(PlayParts& ctx, CheckerMover& mover, RollActions& rolls)
        : ctx_(ctx), mover_(mover), rolls_(rolls) {}

    // A mouse press on the board.
    void press(const BoardPress& press);
    // Commits the turn, or offers a double when armed in the opponent's phase.
    void pickUp();
    // Back to the position the dice were shown with.
    void undoMove();

private:
    bool pressOnCheckers(const QList<int>& places);
    bool pressOnDice();
    bool pressOnCube();
    void resetEntry();
    void offerDouble();
    void commit();
    // The local side's entered moves, "You move ...", into the match log.
    void logOwnMove();
    PlayParts& ctx_;
    CheckerMover& mover_;
    RollActions& rolls_;
};
