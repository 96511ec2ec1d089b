#include "display/game_board_moments.h"

#include "game/dead_cube.h"
#include "game/game_state.h"
#include "game/game_ports.h"
#include "game/match.h"
#include "base/settings.h"

GameBoardMoments::GameBoardMoments(Match& game, const Settings& settings, BoardUi& ui, ServerLink& server,
                             Pauses& pauses, std::function<void()> toggleDouble, std::function<bool()> replayStep)
    : game_(game), settings_(settings), ui_(ui), server_(server), pauses_(pauses),
      toggleDouble_(std::move(toggleDouble)), replayStep_(std::move(replayStep))
{
}

void GameBoardMoments::applyDeadCubeRule()
{
    const GameState& gs = game_.state();
    if (!isCubeDead(gs.facts, gs.theCubeVal, gs.isCrawford))
        return;
    // Never set back to true here: only a new match or the end of the Crawford game does.
    if (!gs.isBot && gs.AskToDouble && gs.isPlaying) {
        game_.askToDouble(false);
        ui_.showAutoRollPicture(false);
        if (toggleDouble_)
            toggleDouble_();
    } else if (gs.isBot && gs.isMatch && gs.AskToDouble) {
        game_.askToDouble(false);
    }
}

void GameBoardMoments::rollShown(bool localSide)
{
    const GameState& gs = game_.state();
    const RollPause p{server_.isOnline(), gs.isWatching, gs.isBot, gs.selfPlay,
                      replayStep_ && replayStep_(), settings_.prfDelay};
    pauses_.pauseMs(pauseAfterRoll(localSide, p));
}
