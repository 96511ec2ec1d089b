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
        emit ctx.events.autoRollPictureShown(false);
        // Only while the server may still ask (its last answer said so, or it has said
        // nothing yet), and once until it answers: each toggle flips its question.
        if (gs.serverAsksToDouble.value_or(true) && !gs.doubleToggleAwaited && ctx.server.isConnected()
            && ctx.server.sendLine(kToggleDoubleLine))
            gs.doubleToggleAwaited = true;
    } else if (gs.isBot && gs.isMatch && gs.AskToDouble) {
        gs.AskToDouble = false;
    }
}

} // namespace

void showWholeBoard(PlayParts& ctx)
{
    emit ctx.events.positionShown();
    applyDeadCubeRule(ctx);
}

void showRolledDice(PlayParts& ctx, BoardSide side)
{
    emit ctx.events.diceShown(side);
    const GameState& gs = ctx.gs;
    // The pause is for the eye: with the server's next lines already here it would only
    // put the client further behind.
    if (ctx.server.laterLinesWaiting())
        return;
    const RollPause p{ctx.server.isOnline(), gs.isWatching, gs.isBot, gs.selfPlay, gs.replayStepping,
                      ctx.settings.prfDelay};
    ctx.pauses.pauseMs(pauseAfterRoll(side == BoardSide::Black, p));
}
