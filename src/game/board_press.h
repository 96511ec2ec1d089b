#pragma once
// A mouse press on the drawn board as the game hears of it: the display works out what
// lies under the pointer (checkers of the local side, its dice, the cube, the right half
// of the board), so the game never sees a pixel.
#include <QList>

struct BoardPress {
    enum Button { Left = 1, Right = 2, Middle = 4 };
    int button = Left;   // the left button plays the larger die, the right the smaller
    // The places (1..28, see checkers.h) of the local side's checkers under the press,
    // each once, in the order of the first checker record hit there.
    QList<int> checkerPlaces;
    bool onDice = false;      // inside the box of the local side's dice
    bool onCube = false;      // on the cube where it stands now
    bool rightHalf = false;   // right of the board's middle, where a press rolls
};
