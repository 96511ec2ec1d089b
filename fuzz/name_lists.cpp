// The friends file and the gag list as a user might have edited them: each is read, the
// older quoted friends file converted, and a name appended to the gag list keeps every
// name that stood in it before.
#include "fuzz_support.h"
#include "lobby/known_players.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString dir = fuzz::folder() + QStringLiteral("/lists");
    const QByteArray text = fuzz::bytes(data, size);
    fuzz::writeFile(dir + QStringLiteral("/friends.txt"), text);
    fuzz::writeFile(dir + QStringLiteral("/gaglist.txt"), text);

    KnownPlayers lists;
    loadFriendsFile(lists, dir);
    const QStringList converted = lists.friendsList;
    resetLists(lists);
    loadFriendsList(lists, dir);
    // A name that ends in a carriage return cannot keep it in a file of lines.
    for (const QString& name : converted)
        fuzz::require(isFriend(lists, name) || name.contains(QLatin1Char('\r')),
                      "a friend of the converted file is a friend");

    loadGagList(lists, dir);
    const QStringList before = lists.gagList;
    for (const QString& name : before)
        fuzz::require(isGagged(lists, name), "a name of the gag list is gagged");
    fuzz::require(addGagged(lists, dir, QStringLiteral("newcomer")).isEmpty(), "a name is appended");
    loadGagList(lists, dir);
    fuzz::require(lists.gagList == before + QStringList{QStringLiteral("newcomer")},
                  "appending a name keeps the names before it");
    return 0;
}
