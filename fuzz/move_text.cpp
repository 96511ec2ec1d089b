// Move texts as the server might send them ("bob moves 24-18 13-11 ."), each input line
// one: read for either side on a plain and a mirrored board, then played by a match
// over quiet services on the position of the board line before them.
#include "fuzz_support.h"
#include "game/board_line.h"
#include "game/move_text.h"
#include "support/quiet_match.h"

namespace {

// The opponent on turn with 6-5 in the starting position of a 5-point match.
const QString kStart = QStringLiteral("board:You:bob:5:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:"
                                      "-1:0:0:6:5:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietMatch game;
    game.match.boardLine(parseBoardLine(kStart));
    for (const QString& text : fuzz::lines(data, size)) {
        const MoveText moves = MoveText::fromText(text);
        for (const MoverSide side : {MoverSide::Black, MoverSide::White}) {
            for (const bool mirrored : {false, true}) {
                const MovePairs pairs = readMovePairs(moves, side, mirrored);
                for (const TurnMove& move : pairs.pairs)
                    fuzz::require(move.from >= 1 && move.from <= 28 && move.to >= 1 && move.to <= 28,
                                  "a pair names places of the model");
            }
        }
        game.match.moveText(moves);
    }
    return 0;
}
