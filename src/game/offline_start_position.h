#pragma once
#include <array>
#include <cstdint>

// A position to start an offline game from (a loaded position file): the checkers as
// engineBoard counts them, the cube and the match.
struct OfflineStartPosition {
    std::array<std::array<int16_t, 26>, 2> engineBoard{};
    int cubeValue = 1;
    bool localOwnsCube = false;     // with a cube above 1: else the opponent holds it
    int matchLength = 0;
    int localScore = 0;
    int opponentScore = 0;
};
