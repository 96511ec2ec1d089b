#include "lobby/opponent_stats.h"
#include "lobby/lobby_lists.h"
#include <cmath>

void makeRatingStat(LobbyLists& lists, const QString& name, const QString& personality)
{
    for (OpponentStats& record : lists.opponentStats) {
        if (record.name.trimmed() == name) {
            record.personality = personality;
            return;
        }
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
