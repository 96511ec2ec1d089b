#include "game/match_lines.h"
#include "game/game_state.h"
#include "game/match_start_lines.h"
#include "base/split_string.h"

void logMatchLine(const MatchFlags& flags, MatchLines& lines, const QString& line)
{
    if (!flags.isLogging)
        return;
    if (!line.isEmpty() && line.front().unicode() >= '0' && line.front().unicode() <= '9')
        return;
    if (flags.isPlaying)
        lines.gameLog.append(line);
    if (flags.isWatching)
        lines.watchLog.append(line);
}

QString resumedOpponent(const QString& startLine)
{
    if (!startLine.contains(matchstart::runningMatchLoaded))
        return QString();
    // The joiner reads "... playing with dan.", the inviter "dan has joined you.".
    const QStringList words = splitString(startLine, u" .");
    const qsizetype with = words.indexOf(QLatin1String("with"));
    if (with >= 0 && with + 1 < words.size())
        return words.at(with + 1);
    if (words.size() > 1 && words.at(1) == QLatin1String("has"))
        return words.front();
    return QString();
}

void matchLogStarts(MatchLines& lines, const QString& startLine)
{
    const QString opponent = resumedOpponent(startLine);
    const auto saved = opponent.isEmpty() ? lines.resumable.end() : lines.resumable.find(opponent);
    if (saved == lines.resumable.end())
        return;
    lines.gameLog = saved->second + lines.gameLog;
    lines.resumable.erase(saved);
}
