#include "display/game_board_host.h"

#include "game/captions.h"
#include "game/game_ports.h"
#include "game/game_state.h"
#include "base/settings.h"

GameBoardHost::GameBoardHost(GameState& game, const Settings& settings, BoardUi& ui, ServerLink& server,
                             Pauses& pauses, std::function<void()> toggleDouble, std::function<bool()> replayStep)
    : m_game(game), m_settings(settings), m_ui(ui), m_server(server), m_pauses(pauses),
      m_toggleDouble(std::move(toggleDouble)), m_replayStep(std::move(replayStep))
{
}

void GameBoardHost::applyDeadCubeRule()
{
    GameState& gs = m_game;
    if (!isCubeDead(captionOf(gs, BoardUi::Label::Match), captionOf(gs, BoardUi::Label::Score1), gs.theCubeVal,
                    gs.isCrawford))
        return;
    // Never set back to true here: only a new match or the end of the Crawford game does.
    if (!gs.isBot && gs.AskToDouble && gs.isPlaying) {
        gs.AskToDouble = false;
        m_ui.showAutoRollPicture(false);
        if (m_toggleDouble)
            m_toggleDouble();
    } else if (gs.isBot && gs.isMatch && gs.AskToDouble) {
        gs.AskToDouble = false;
    }
}

void GameBoardHost::rollShown(bool localSide)
{
    const RollPause p{m_server.isOnline(), m_game.isWatching, m_game.isBot, m_game.selfPlay,
                      m_replayStep && m_replayStep(), m_settings.prfDelay};
    m_pauses.sleepMs(pauseAfterRoll(localSide, p));
}
