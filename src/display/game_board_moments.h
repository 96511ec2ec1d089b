#pragma once
// The board's moments in the running program: the dead-cube rule of the full repaint and
// the pause after a shown roll, over the game's model and ports.
#include "display/board_display.h"

#include <functional>

class BoardUi;
class Match;
class Pauses;
class ServerLink;

class GameBoardMoments : public BoardMoments {
public:
    // `toggleDouble` is the click of cmdDouble2 ("toggle double " to the server);
    // `replayStep` tells whether a replay runs step by step.
    GameBoardMoments(Match& game, const Settings& settings, BoardUi& ui, ServerLink& server, Pauses& pauses,
                  std::function<void()> toggleDouble, std::function<bool()> replayStep);

    void applyDeadCubeRule() override;
    void rollShown(bool localSide) override;

private:
    Match& game_;
    const Settings& settings_;
    BoardUi& ui_;
    ServerLink& server_;
    Pauses& pauses_;
    std::function<void()> toggleDouble_;
    std::function<bool()> replayStep_;
};
