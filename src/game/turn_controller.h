#pragma once
// The local player's gestures on the board: clicks on checkers enter moves (the left
// button plays the larger die, the right the smaller), a click on the dice commits
// the turn, a click on the cube offers a double, a click right of the middle rolls;
// undo takes the entered moves back.
#include "game/checker_mover.h"
#include "game/game_context.h"
#include "game/roll_actions.h"

class TurnController {
public:
    TurnController(GameContext& ctx, CheckerMover& mover, RollActions& rolls)
        : ctx_(ctx), mover_(mover), rolls_(rolls) {}

    enum Button { Left = 1, Right = 2, Middle = 4 };

    // A mouse press at board pixel (x, y).
    void boardClick(int button, double x, double y);
    // Commits the turn, or offers a double when armed in the opponent's phase.
    void pickUp();
    // Back to the position the dice were shown with.
    void undoMove();

private:
    bool clickOnCheckers(double x, double y);
    bool clickOnDice(double x, double y);
    bool clickOnCube(double x, double y);
    void resetEntry();
    void offerDouble();
    void commit();
    GameContext& ctx_;
    CheckerMover& mover_;
    RollActions& rolls_;
};
