// Received server text, cut into chunks where the input says, through the line cutter
// and the line dispatcher into the rooms: the match, the player list, the talk panes
// and chat windows, and the output filter.
//
// Input: see receiveInChunks (road_rig.h).
#include "road_rig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::RoadRig rig;
    rig.flags.theusername = QStringLiteral("brenvoke");
    fuzz::receiveInChunks(rig, data, size);
    rig.finish();
    return 0;
}
