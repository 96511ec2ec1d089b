#pragma once
// A test arranges and checks the game state directly, which no room may: the game's
// door keeps its writable state for what derives from it, and this opens it on any
// door, the running program's included, through a pointer to that protected member.
#include "game/match.h"

inline GameState& arrangedState(Match& match)
{
    struct Opener : Match {
        static GameState& of(Match& m) { return (m.*&Opener::writableState)(); }
    };
    return Opener::of(match);
}
