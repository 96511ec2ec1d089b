#include "game/turn_start.h"
#include "game/shown_moments.h"

namespace {

void showDice(PlayParts& ctx, BoardSide side)
{
    GameState& gs = ctx.gs;
    gs.turnMoves.fill(TurnMove{});
    gs.turnDice.fill(0);
    gs.blackTurnStart = gs.blackCheckers;
    gs.whiteTurnStart = gs.whiteCheckers;
    gs.rolledDoubles = gs.die1 == gs.die2;
    showRolledDice(ctx, side);
}

} // namespace

void showBlackDice(PlayParts& ctx)
{
    showDice(ctx, BoardSide::Black);
}

void showWhiteDice(PlayParts& ctx)
{
    showDice(ctx, BoardSide::White);
}

void enterDoublePhase(TurnEntry& entry)
{
    entry.movesMade = 0;
    entry.activeDie = 0;
    entry.movesEntered = 0;
    entry.firstDie = 0;
    entry.turnPhase = TurnPhase::Double;
    entry.moreMovesAllowed = true;
}

void beginRollOrDouble(GameState& gs)
{
    gs.ismyTurn = true;
    gs.die1 = 0;
    gs.die2 = 0;
    enterDoublePhase(gs);
}
