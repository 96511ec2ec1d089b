// Who-information, logout and own-information lines as the server might send them,
// read by the session's records into the player list, which is then sorted by every
// column. Each input line is one server line.
#include "road_rig.h"
#include "session/server_line.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::RoadRig rig;
    for (const QString& text : fuzz::lines(data, size)) {
        const ServerLine line(text);
        if (line.is(1, "5"))
            rig.players.addPlayer(WhoRecord::read(line));
        else if (line.is(1, "8"))
            rig.players.removePlayer(Logout::read(line));
        else if (line.is(1, "2"))
            OwnInformation::read(line);
    }
    rig.players.firstWhoListLoaded();
    for (int column = 0; column < PlayerList::ColumnCount; ++column)
        rig.players.sortByColumn(column);
    return 0;
}
