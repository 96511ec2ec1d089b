#pragma once
// Single checker moves on the position model, the hits they make, and the winners'
// checkers going to their tray. Checker numbers are record indexes 0..14; places are
// numbered as in checkers.h.
#include "game/play_parts.h"

class CheckerMover {
public:
    explicit CheckerMover(PlayParts& ctx) : ctx_(ctx) {}

    // Moves the top checker of the point where black record `checker` stands to
    // `destination` (below 1 means black's tray). On return `checker` holds the record
    // actually moved and `destination` the place it went to. A lone white checker on
    // the destination point is hit: after the glide it goes to white's bar. Refused,
    // with a message in the server pane and nothing changed: a checker that stands
    // nowhere, a destination off the board or on a place of the other side, a point
    // that two or more checkers of the other side hold, a 16th checker on one place.
    bool moveBlackChecker(int& checker, int& destination, bool playSound);
    // The same for white: a destination above 24 other than 28 means white's tray.
    bool moveWhiteChecker(int& checker, int& destination, bool playSound);

    // Every checker of that side into its tray, stacked in tray places; then the pips.
    void winnerBlack();
    void winnerWhite();

private:
    bool moveChecker(BoardSide side, int& checker, int& destination, bool playSound);
    void allToTray(BoardSide side);
    PlayParts& ctx_;
};
