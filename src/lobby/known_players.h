#pragma once
// The lobby's shared lists: friends, gagged players, opponent statistics, the styles
// the shout pane gave its shouters, and the auto-invite list. One instance, owned with
// the other shared state; the lists hold their entries from the front, with no spare
// slot.
#include "lobby/name_list.h"
#include <QString>
#include <QStringList>
#include <vector>

// What the statistics viewer keeps of one opponent, in memory only.
struct OpponentStats {
    QString name;                  // as tagged; compared trimmed
    int points = 0;
    int won = 0;
    int autoInviteLength = 1;      // what "Auto Invite Bots" offers him
    QStringList texts;             // two texts nothing uses
    QString personality;           // "Average", "Excellent", "Good" or "Monkey"
};

// The shout style (1 to 6) a shouter was given.
struct ShouterStyle {
    QString name;
    int style = 0;
};

// A player the lobby invites on its own once he is ready, and the match length to
// offer: a number, "S" (resume the saved match), "U" (unlimited), or a single blank
// when the invitation window held none of these.
struct AutoInvite {
    QString name;
    QString matchLength;
};

struct KnownPlayers {
    NameList friendsList{Qt::CaseSensitive};
    bool friendsLoaded = false;   // friendsList holds the friends file (isLoaded)
    // A change of the list that its file refused (a full or read-only disk): the list
    // holds it, and the next change writes the file whole from the list.
    bool friendsUnsaved = false;
    NameList gagList{Qt::CaseInsensitive};
    bool gagUnsaved = false;
    std::vector<OpponentStats> opponentStats;
    std::vector<ShouterStyle> shouterStyles;
    std::vector<AutoInvite> autoInviteList;
};

// The list files of the data folder.
inline constexpr char16_t kFriendsFile[] = u"friends.txt";
inline constexpr char16_t kGagListFile[] = u"gaglist.txt";

// Reads the data folder's gag list, one name a line. A missing or unreadable file
// leaves what was read so far (nothing when it is missing).
void loadGagList(KnownPlayers& lists, const QString& dataFolder);

// True when the name is on the gag list, whatever its letter case. An empty name counts
// as gagged: only a line that names nobody asks for one.
bool isGagged(const KnownPlayers& lists, const QString& name);

// Empties the opponent statistics, the friends list and the shouters' styles.
void resetLists(KnownPlayers& lists);

// Converts the friends file the first run copied: the older form held every name in
// double quotes. The names, quoted or not (empty ones skipped), become the friends
// list, and a file that held a line wrapped in quotes is written back plain, one a
// line; quotes anywhere else stay. Nothing is reported.
void loadFriendsFile(KnownPlayers& lists, const QString& dataFolder);

// Reads the friends file into the friends list when it is not loaded yet; a missing or
// empty file loads nothing (and the list stays not loaded).
void loadFriendsList(KnownPlayers& lists, const QString& dataFolder);

// The name stands in the loaded friends list, exactly as written.
bool isFriend(const KnownPlayers& lists, const QString& name);

// Told with a list change its file refused.
inline const QString kListChangeKept =
    QStringLiteral("The change is kept, to be saved with the next change to the list or when the program ends.");

// The name as the last line of the friends or the gag file, creating it, and first
// ending a last line that has no line break; the file is replaced whole or not at all.
// While an earlier change waits, the file is written whole from the list, the name with
// it. A change the file refuses joins the list (a friends list not loaded yet loads
// first) and waits for the next change. Returns the failure naming the file, empty on
// success.
QString addFriend(KnownPlayers& lists, const QString& dataFolder, const QString& name);
QString addGagged(KnownPlayers& lists, const QString& dataFolder, const QString& name);

// The friends file written whole without the name; the list loses him too when the
// file refuses it, and the change waits as above.
QString removeFriend(KnownPlayers& lists, const QString& dataFolder, const QString& name);

// Writes the list changes that wait, each file whole. Returns the failures, one a line.
QString saveUnsavedLists(KnownPlayers& lists, const QString& dataFolder);
