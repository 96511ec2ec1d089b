#pragma once
// The road of a board line or a move text into the position model: the header
// (names, match length, scores), the Crawford rule, the orientation, the checkers, the
// dice of the side on roll, and offline the engine's side of the turn.
#include "game/board_line.h"
#include "game/play_parts.h"
#include "game/move_text_reader.h"
#include "game/roll_actions.h"

class BoardReader {
public:
    BoardReader(PlayParts& ctx, MoveTextReader& moves) : ctx_(ctx), moves_(moves) {}

    // A line whose first token is "board", as read from the line's one cut. A
    // malformed board line is refused with a message in the server pane. Offline the
    // turn goes on through `rolls`, whose offline roll this reader reads in turn: the
    // engine's side of the turn, the answer to its double in self-play and the next roll.
    void boardLine(const BoardLineResult& parsed, RollActions& rolls);
    // A line whose second token is "moves" or "move", or the text built for the local
    // side's forced move; it moves checkers when its name is one of the players'.
    void moveText(const MoveText& moves);

    // Starts or ends the Crawford game after the header's scores or length changed.
    void checkCrawford(int matchLength, int score1, int score2);

private:
    // showsRoll: the line shows dice, or is the first of a game; only then is a roll
    // read, with what belongs to it.
    void readBoard(const BoardLine& line, bool mirrored, bool showsRoll, RollActions& rolls);
    // The local side is on turn, no dice are shown and the cube is its to turn: it is to
    // roll or double.
    bool localSideToRollOrDouble(const BoardLine& line, bool mirrored) const;
    void fillCheckers(const BoardCounts& counts, bool mirrored);
    void localRoll(const BoardLine& line, RollActions& rolls);
    void opponentRoll(const BoardLine& line, bool mirrored, RollActions& rolls);
    void localDanceOffline(RollActions& rolls);
    void engineTurnOffline(RollActions& rolls);
    void setOnlineFlags();
    void afterBoardOutput();

    PlayParts& ctx_;
    MoveTextReader& moves_;
};
