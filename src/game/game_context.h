#pragma once
// Everything the game play works with: the game state, the shared structs and the
// services, by reference. The game's door (game/match.h) builds one over its own state
// and the attached services; the game's own tests build one over fakes.
#include "game/board_ui.h"
#include "game/board_view.h"
#include "game/dice.h"
#include "game/engine.h"
#include "game/game_ports.h"
#include "game/game_state.h"
#include "game/match_lines.h"
#include "base/reporter.h"
#include "base/settings.h"
#include "base/terminal_sink.h"

struct GameContext {
    GameState& gs;
    const Settings& settings;
    MatchLines& lines;
    BoardView& view;
    BoardUi& ui;
    Engine& engine;
    ServerLink& server;
    LineFeed& feed;
    SoundPort& sound;
    Pauses& pauses;
    DiceSource& dice;
    OfflineGame& offline;
    TerminalSink& terminal;
    Reporter& reporter;
};
