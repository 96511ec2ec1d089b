#include "game/shown_moments.h"
#include "game/dead_cube.h"
#include "game/roll_pause.h"

namespace {

void applyDeadCubeRule(PlayParts& ctx)
{
    GameState& gs = ctx.gs;
    if (!isCubeDead(gs.facts, gs.theCubeVal, gs.isCrawford))
        return;
    // Never set back to true here: only a new match or the end of the Crawford game does.
    if (!gs.isBot && gs.AskToDouble && gs.isPlaying) {
        gs.AskToDouble = false;
        ctx.ui.showAutoRollPicture(false);
        if (ctx.server.isConnected())
            ctx.server.sendLine(kToggleDoubleLine);
    } else if (gs.isBot && gs.isMatch && gs.AskToDouble) {
        gs.AskToDouble = false;
    }
}

} // namespace

void showWholeBoard(PlayParts& ctx)
{
    ctx.view.showMiddleGameboard();
    applyDeadCubeRule(ctx);
}

void showRolledDice(PlayParts& ctx, BoardView::Side side)
{
    ctx.view.showDice(side);
    const GameState& gs = ctx.gs;
    const RollPause p{ctx.server.isOnline(), gs.isWatching, gs.isBot, gs.selfPlay, gs.replayStepping,
                      ctx.settings.prfDelay};
    ctx.pauses.pauseMs(pauseAfterRoll(side == BoardView::Side::Black, p));
}
