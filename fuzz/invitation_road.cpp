// Received server text through the server's road, as server_road, with the invitation
// windows behind the lobby's door: invitations and resume offers open and update
// them, the saved-match counts, the whois facts and the server's warning write into
// them, and the saved count's colour reads the rating a window shows.
//
// Input: see receiveInChunks (road_rig.h).
#include "road_rig.h"
#include <QSet>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::RoadRig rig(fuzz::RoadRig::Reach::InvitationWindows);
    rig.flags.theusername = QStringLiteral("brenvoke");
    fuzz::receiveInChunks(rig, data, size, [&] {
        const QList<InviteWindow*> open = rig.invitations.openWindows();
        fuzz::require(open.size() <= Invitations::kMaxOpen, "no more invitation windows than the limit");
        QSet<QString> players;
        for (const InviteWindow* window : open)
            players.insert(window->playerName());
        fuzz::require(players.size() == open.size(), "a player has one invitation window");
        fuzz::require(!rig.invitations.current() || open.contains(rig.invitations.current()),
                      "the current invitation is an open window");
    });
    rig.finish();
    return 0;
}
