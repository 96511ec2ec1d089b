#include "game/match_lines.h"
#include "game/game_state.h"

void logMatchLine(const GameState& gs, MatchLines& lines, const QString& line)
{
    if (!gs.isLogging)
        return;
    if (!line.isEmpty() && line.front().unicode() >= '0' && line.front().unicode() <= '9')
        return;
    if (gs.isPlaying)
        lines.gameLog.append(line);
    if (gs.isWatching)
        lines.watchLog.append(line);
}
