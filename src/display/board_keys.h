#pragma once
// The board from the keyboard: a key on the focused board does what a press of the
// mouse does there. The arrow keys pick one of the local side's places; the other keys
// press on the picked checker (Enter as the left button, which plays the higher die,
// Space as the right button, the lower one), on the dice (D, which commits), on the
// cube (C, which doubles) or on the half of the board where a press rolls (R). Each
// becomes the board place a press would be on (game/board_press.h), so the game hears
// a key as it hears a press.
#include "game/board_press.h"
#include "game/checkers.h"
#include <QList>
#include <Qt>
#include <optional>

enum class BoardKey {
    PickNext,    // Right or Down: the next place on the local side's way home
    PickBack,    // Left or Up: the place before
    PickFirst,   // Home
    PickLast,    // End
    Higher,      // Enter or Return: the picked checker, as the left button presses it
    Lower,       // Space: the picked checker, as the right button presses it
    Dice,        // D
    Cube,        // C
    Roll,        // R
};

// The board key a key press is, if any; a key held with Ctrl, Alt or Meta is none (it
// belongs to the menus).
std::optional<BoardKey> boardKeyOf(int key, Qt::KeyboardModifiers modifiers);

// The places where the local side has checkers to move, in the order of its way home:
// its bar, then the points from 24 down to 1.
QList<int> pickablePlaces(const CheckerArray& black);

// The place picked after a pick key, from `picked` (0: none yet; a place that holds
// no checker any more still counts where it stands). The steps go round: after the
// last place comes the first. With no checker to pick, nothing is picked (0).
int nextPick(const CheckerArray& black, int picked, BoardKey key);

// The press a key makes on the board with `picked` (0: none) picked; none for the pick
// keys, which press nothing. `cubeInReach`: the cube stands where a press on it counts
// (in the middle, or owned by the local side); else the cube key presses nothing.
std::optional<BoardPress> pressOfKey(BoardKey key, int picked, bool cubeInReach);
