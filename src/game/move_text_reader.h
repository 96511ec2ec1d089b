#pragma once
// Plays a move's pairs on the model, one single move after the other: a move text's as
// the server sends it, or the play the engine answered, typed.
#include "game/checker_mover.h"
#include "game/play_parts.h"
#include "game/move_text.h"
#include "game/movegen.h"

class MoveTextReader {
public:
    MoveTextReader(PlayParts& ctx, CheckerMover& mover) : ctx_(ctx), mover_(mover) {}

    // The local side's move text ("You move 8-5 6-5").
    void showBlackMoves(const MoveText& moves, bool mirrored);
    // The opponent's move text; afterwards its dice are gone and the local side is on
    // turn, and offline the engine's resignation and the game end are checked.
    void showWhiteMoves(const MoveText& moves, bool mirrored);
    // The engine's play for the local side (the hint, self-play) and for itself, as the
    // move texts of the same play would show them.
    void showBlackPlay(const Play& play, bool mirrored);
    void showWhitePlay(const Play& play);

private:
    bool moveCheckers(const MovePairs& parsed, MoverSide side, bool mirrored);
    void showWhitePairs(const MovePairs& parsed, bool mirrored);
    void checksAfterEngineMove();
    PlayParts& ctx_;
    CheckerMover& mover_;
};
