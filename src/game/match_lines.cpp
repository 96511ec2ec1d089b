#include "game/match_lines.h"
#include "game/game_state.h"
#include "game/match_start_lines.h"
#include "base/split_string.h"

namespace {
// How the server tells, to both players, that a saved match goes on: "You are now
// playing with dan. Your running match was loaded." or "dan has joined you. Your
// running match was loaded."
} // namespace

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

void matchLogStarts(MatchLines& lines, const QString& startLine)
{
    if (lines.resumable.empty() || !startLine.contains(matchstart::runningMatchLoaded))
        return;
    const QStringList words = splitString(startLine, u" .");
    for (auto it = lines.resumable.begin(); it != lines.resumable.end(); ++it) {
        if (!words.contains(it->first))
            continue;
        lines.gameLog = it->second + lines.gameLog;
        lines.resumable.erase(it);
        return;
    }
}
