#include "display/game_board_host.h"

#include "game/captions.h"
#include "game/game_ports.h"
#include "game/game_state.h"
#include "base/settings.h"

GameBoardHost::GameBoardHost(GameState& game, const Settings& settings, BoardUi& ui, ServerLink& server,
                             Pauses& pauses, std::function<void()> toggleDouble, std::function<bool()> replayStep)
    : game_(game), settings_(settings), ui_(ui), server_(server), pauses_(pauses),
      toggleDouble_(std::move(toggleDouble)), replayStep_(std::move(replayStep))
{
}

void GameBoardHost::applyDeadCubeRule()
{
    GameState& gs = game_;
    if (!isCubeDead(captionOf(gs, BoardUi::Label::Match), captionOf(gs, BoardUi::Label::Score1), gs.theCubeVal,
                    gs.isCrawford))
        return;
    // Never set back to true here: only a new match or the end of the Crawford game does.
    if (!gs.isBot && gs.AskToDouble && gs.isPlaying) {
        gs.AskToDouble = false;
        ui_.showAutoRollPicture(false);
        if (toggleDouble_)
            toggleDouble_();
    } else if (gs.isBot && gs.isMatch && gs.AskToDouble) {
        gs.AskToDouble = false;
    }
}

void GameBoardHost::rollShown(bool localSide)
{
    const RollPause p{server_.isOnline(), game_.isWatching, game_.isBot, game_.selfPlay,
                      replayStep_ && replayStep_(), settings_.prfDelay};
    pauses_.sleepMs(pauseAfterRoll(localSide, p));
}
