// A Jellyfish .pos file as a user might open one: the reader accepts a position or says
// why not; an accepted one is written back to the same position and gives the engine
// at most 15 checkers a side.
#include "fuzz_support.h"
#include "game/offline_start_position.h"
#include "records/jellyfish_position.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const JellyfishPositionResult read = readJellyfishPosition(fuzz::bytes(data, size));
    if (!read.position) {
        fuzz::require(!read.error.isEmpty(), "a refusal says why");
        return 0;
    }
    const QByteArray written = writeJellyfishPosition(*read.position);
    fuzz::require(written.size() == kJellyfishPositionSize, "a written record has its size");
    const JellyfishPositionResult again = readJellyfishPosition(written);
    fuzz::require(again.position && *again.position == *read.position, "a written position reads back the same");

    const OfflineStartPosition start = offlineStartOf(*read.position);
    for (const auto& side : start.engineBoard) {
        int checkers = 0;
        for (const int16_t n : side) {
            fuzz::require(n >= 0, "no side has fewer than no checkers on a point");
            checkers += n;
        }
        fuzz::require(checkers <= 15, "no side has more than 15 checkers");
    }
    return 0;
}
