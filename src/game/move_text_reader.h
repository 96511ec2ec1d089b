#pragma once
// Plays a move text's pairs on the model, one single move after the other.
#include "game/checker_mover.h"
#include "game/play_parts.h"
#include "game/move_text.h"

class MoveTextReader {
public:
    MoveTextReader(PlayParts& ctx, CheckerMover& mover) : ctx_(ctx), mover_(mover) {}

    // The local side's move text ("You move 8-5 6-5").
    void showBlackMoves(const MoveText& moves, bool mirrored);
    // The opponent's move text; afterwards its dice are gone and the local side is on
    // turn, and offline the engine's resignation and the game end are checked.
    void showWhiteMoves(const MoveText& moves, bool mirrored);

private:
    bool playPairs(const MoveText& moves, MoverSide side, bool mirrored, const QString& procedure);
    void checksAfterEngineMove();
    PlayParts& ctx_;
    CheckerMover& mover_;
};
