#pragma once
#include "game/board_ui.h"
#include "game/board_view.h"
#include "game/dice.h"
#include "game/engine.h"
#include "game/game_ports.h"
#include "game/game_parts.h"
#include "game/game_state.h"
#include "game/match_events.h"
#include "game/match_lines.h"
#include "base/reporter.h"
#include "base/settings.h"
#include "base/server_pane_ui.h"

// Everything the game play works with: the services, the game state, the settings, the
// offline match and what the game announces, by reference. The game's door builds one over its own state and
// the attached services; the game's own tests build one over fakes.
struct PlayParts : GameParts {
    GameState& gs;
    const Settings& settings;
    OfflineGame& offline;
    MatchEvents& events;
};
