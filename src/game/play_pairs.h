#pragma once
// The checker pairs of a play the engine answered, on the model: the typed road of the
// engine's move, beside the move text's (move_text.h) that reads a server's line. The
// text written for the same play goes to the log and the server pane only.
#include "game/move_text.h"
#include "game/movegen.h"

// The pairs of `play` for the side that plays it, in the model's numbering (checkers.h):
// a step's point s (the mover's own numbering, movegen.h) is black's point s + 1 and
// white's 24 - s, read as 25 - n on a mirrored board; the bar and the tray are the
// side's own. The steps end at the play's count or at the first that ends the list.
MovePairs playPairs(const Play& play, MoverSide side, bool mirrored);
