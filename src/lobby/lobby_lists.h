#pragma once
// The lobby's shared lists: friends, gagged players, opponent statistics, the styles
// the shout pane gave its shouters, and the auto-invite list. One instance, owned with
// the other shared state; the lists hold their entries from the front, with no spare
// slot.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// What the statistics viewer keeps of one opponent.
struct OpponentStats {
    QString name;
    std::array<int, 3> counts{};
    QStringList texts;
    QString personality;
};

// The shout style (1 to 6) a shouter was given.
struct ShouterStyle {
    QString name;
    int style = 0;
};

// A player the lobby invites on its own, and the match length to offer.
struct AutoInvite {
    QString name;
    int matchLength = 0;
};

struct LobbyLists {
    QStringList friendsList;
    QStringList gagList;
    std::vector<OpponentStats> opponentStats;
    std::vector<ShouterStyle> shouterStyles;
    std::vector<AutoInvite> autoInviteList;
};

// The list files of the data folder.
inline constexpr char16_t kFriendsFile[] = u"friends.txt";
inline constexpr char16_t kGagListFile[] = u"gaglist.txt";

// Reads the data folder's gag list, one name a line. A missing or unreadable file
// leaves what was read so far (nothing when it is missing).
void loadGagList(LobbyLists& lists, const QString& dataFolder);

// True when the name is on the gag list, whatever its letter case.
bool isGagged(const LobbyLists& lists, const QString& name);

// Empties the opponent statistics, the friends list and the shouters' styles.
void resetLists(LobbyLists& lists);

// Converts the friends file the first run copied: its quoted names become the friends
// list, and the file is written back as those names, one a line. A file without a
// quoted name is left as it is; nothing is reported.
void loadFriendsFile(LobbyLists& lists, const QString& dataFolder);
