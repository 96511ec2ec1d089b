#pragma once
#include "game/blink_timer.h"
#include "game/dice.h"
#include "game/engine.h"
#include "game/game_ports.h"
#include "game/game_parts.h"
#include "game/game_state.h"
#include "game/match_events.h"
#include "game/match_lines.h"
#include "base/reporter.h"
#include "base/settings.h"

// Everything the game play works with: the services, the game state, the settings, the
// offline match, what the game announces and the status blink's timer, by reference. The
// game's door builds one over its own state and the services it is made with; the game's own
// tests build one over fakes.
struct PlayParts : GameParts {
    GameState& gs;
    const Settings& settings;
    OfflineGame& offline;
    MatchEvents& events;
    BlinkTimer& blink;
};
