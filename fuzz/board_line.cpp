// Board lines as the server might send them, each input line one: the reader takes a
// line or says why not, a line it takes is written back to the same line, and every
// result goes to a match over quiet services as the line dispatcher hands it on.
#include "fuzz_support.h"
#include "game/board_line.h"
#include "support/quiet_match.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietMatch game;
    for (const QString& text : fuzz::lines(data, size)) {
        const BoardLineResult read = parseBoardLine(text);
        if (read.line) {
            const BoardLineResult again = parseBoardLine(formatBoardLine(*read.line));
            fuzz::require(again.line && *again.line == *read.line, "a written board line reads back the same");
            countsOf(*read.line);
        } else {
            fuzz::require(!read.error.isEmpty(), "a refusal says why");
        }
        game.match.boardLine(read);
    }
    return 0;
}
