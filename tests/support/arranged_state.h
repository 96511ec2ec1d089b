#pragma once
// A test arranges and checks the game state directly, which no room may: the game's
// door keeps the writable state for what derives from it, and this opens it for the
// test that owns the match.
#include "game/match.h"

inline GameState& arrangedState(Match& match)
{
    struct Opener : Match {
        static GameState& of(Match& m) { return (m.*&Opener::play)(); }
    };
    return Opener::of(match);
}
