// Received server text, cut into chunks where the input says, through the line cutter
// and the line dispatcher into the rooms: the match, the player list, the talk panes
// and chat windows, and the output filter.
//
// Input: the text from the front; each chunk's length (1 to 512) is taken from the end
// of the input, two bytes at a time, so a mutation can move any cut onto any byte.
#include "road_rig.h"
#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    fuzz::RoadRig rig;
    rig.flags.theusername = QStringLiteral("brenvoke");
    while (input.remaining_bytes() > 0) {
        const size_t length = input.ConsumeIntegralInRange<size_t>(1, 512);
        const std::string chunk = input.ConsumeBytesAsString(length);
        rig.cutter.processFibsString(QString::fromLatin1(chunk.data(), static_cast<qsizetype>(chunk.size())));
    }
    // The server fell quiet: the held tail goes on as a line.
    rig.cutter.quietTimeElapsed();
    rig.finish();
    return 0;
}
