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
