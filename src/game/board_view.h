#pragma once
// What the game needs from the drawn board. The display implements it; the position
// model calls it after every change, the turn controller reads places and sizes from
// it to find what a click hit.
//
// Places and sizes are pixels of the board picture (x to the right, y downwards from
// its top-left corner); points and slots are numbered as in checkers.h.
#include <QPoint>
#include <QSize>

class BoardView {
public:
    enum class Side { Black, White };
    enum class DiceArea { Both, Black, White };

    struct Metrics {
        int width = 0;              // the board picture
        int height = 0;
        int checkerWidth = 0;       // one checker sprite (the checker sheet's width)
        double diceFaceWidth = 0;   // one sixth of the dice sheet's width
        int diceSheetHeight = 0;    // the dice sheet's full height
        QSize cubeFace;             // one face of the cube sheet
    };

    virtual ~BoardView() = default;

    // Top-left corner of a checker on place 1..28, slot 1..15.
    virtual QPoint checkerPlace(int point, int slot) const = 0;
    virtual Metrics metrics() const = 0;
    // Top-left corner of cube place 1..5 (centre, offered to black, offered to white,
    // owned by black, owned by white) as the last cube drawing worked them out.
    virtual QPoint cubePlace(int place) const = 0;

    // Full repaint of board, checkers and cube from the model (no dice).
    virtual void showMiddleGameboard() = 0;
    // After one single move of `side`: erase that side at its before-move places,
    // redraw it and glide the checker numbered `index` (0..14) to its new place.
    // Hits are not looked for here: the model sends a hit checker to its bar itself
    // once this returns.
    virtual void refreshCheckers(Side side, int index) = 0;
    virtual void clearDice(DiceArea which) = 0;
    // Draw die1 and die2 of the game state as that side's roll, with its sound and
    // pause. The turn-start snapshot is the model's business, taken before this call.
    virtual void showDice(Side side) = 0;
    // sideval 0..4: centre, offered to black, offered to white, owned by black, by white.
    virtual void showCube(int sideval, int cubeval) = 0;
};
