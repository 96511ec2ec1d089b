#pragma once
// What the game needs from the drawn board. The display implements it and the position
// model calls it after every change; the display turns presses on the board into
// board places (board_press.h), so the game has no pixels. Points and slots are
// numbered as in checkers.h.

class BoardView {
public:
    enum class Side { Black, White };
    enum class DiceArea { Both, Black, White };

    virtual ~BoardView() = default;

    // Full repaint of board, checkers and cube from the model (no dice).
    virtual void showMiddleGameboard() = 0;
    // After one single move of `side`: erase that side at its before-move places,
    // redraw it and glide the checker numbered `index` (0..14) to its new place.
    // Hits are not looked for here: the model sends a hit checker to its bar itself
    // once this returns. True when the glide ended in a tray with the bear-off sound,
    // so the side's move sound is left out.
    virtual bool refreshCheckers(Side side, int index) = 0;
    virtual void clearDice(DiceArea which) = 0;
    // Draw die1 and die2 of the game state as that side's roll, with its sound; the
    // pause that follows and the turn-start snapshot are the model's business.
    virtual void showDice(Side side) = 0;
    // sideval 0..4: centre, offered to black, offered to white, owned by black, by white.
    virtual void showCube(int sideval, int cubeval) = 0;
};
