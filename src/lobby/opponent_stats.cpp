#include "lobby/opponent_stats.h"
#include "lobby/known_players.h"
#include <algorithm>
#include <cmath>

namespace {

template <class Lists>
auto* firstNamed(Lists& lists, const QString& name)
{
    const auto found = std::find_if(lists.opponentStats.begin(), lists.opponentStats.end(),
                                    [&name](const OpponentStats& record) { return record.name.trimmed() == name; });
    return found == lists.opponentStats.end() ? nullptr : &*found;
}

} // namespace

const OpponentStats* findOpponentStats(const KnownPlayers& lists, const QString& name)
{
    return firstNamed(lists, name);
}

OpponentStats* findOpponentStats(KnownPlayers& lists, const QString& name)
{
    return firstNamed(lists, name);
}

void makeRatingStat(KnownPlayers& lists, const QString& name, const QString& personality)
{
    if (OpponentStats* found = findOpponentStats(lists, name)) {
        found->personality = personality;
        return;
    }
    OpponentStats record;
    record.name = name;
    record.personality = personality;
    lists.opponentStats.push_back(record);
}

QString winRatioText(int points, int won)
{
    if (points <= 0)
        return QString();
    // The default rounding mode rounds halves to the even neighbour.
    const double percent = std::nearbyint(static_cast<double>(won) / points * 100.0);
    return QString::number(static_cast<long long>(percent)) + QStringLiteral(" %");
}
