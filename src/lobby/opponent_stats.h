#pragma once
// The opponent statistics kept in memory: tagging an opponent with a personality, and
// the win ratio the statistics viewer shows.
#include <QString>

struct KnownPlayers;
struct OpponentStats;

// The first record whose trimmed name equals the name exactly, or null.
const OpponentStats* findOpponentStats(const KnownPlayers& lists, const QString& name);
OpponentStats* findOpponentStats(KnownPlayers& lists, const QString& name);

// Tags the opponent with the personality: the first record whose trimmed name equals
// the name exactly takes the tag; without one a new record is appended (match length 1,
// no points, no wins).
void makeRatingStat(KnownPlayers& lists, const QString& name, const QString& personality);

// won / points as a whole percentage (halves to the even neighbour) followed by " %";
// empty when there are no points.
QString winRatioText(int points, int won);
