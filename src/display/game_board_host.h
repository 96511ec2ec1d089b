#pragma once
// The board's host in the running program: the dead-cube rule of the full repaint and
// the pause after a shown roll, over the game's shared state and ports.
#include "display/board_display.h"

#include <functional>

class BoardUi;
class Pauses;
class ServerLink;

class GameBoardHost : public BoardHost {
public:
    // `toggleDouble` is the click of cmdDouble2 ("toggle double " to the server);
    // `replayStep` tells whether a replay runs step by step.
    GameBoardHost(GameState& game, const Settings& settings, BoardUi& ui, ServerLink& server, Pauses& pauses,
                  std::function<void()> toggleDouble, std::function<bool()> replayStep);

    void applyDeadCubeRule() override;
    void rollShown(bool localSide) override;

private:
    GameState& m_game;
    const Settings& m_settings;
    BoardUi& m_ui;
    ServerLink& m_server;
    Pauses& m_pauses;
    std::function<void()> m_toggleDouble;
    std::function<bool()> m_replayStep;
};
