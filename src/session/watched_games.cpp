#include "session/watched_games.h"

#include "game/match_lines.h"

#include <QDir>

LogWrite saveNewWatchedLines(MatchLines& lines, const QString& logFolder)
{
    // A list emptied since the last file starts afresh.
    const qsizetype from = lines.watchLogSaved <= lines.watchLog.size() ? lines.watchLogSaved : 0;
    const QStringList fresh = lines.watchLog.mid(from);
    if (fresh.isEmpty())
        return {};
    QDir().mkpath(logFolder);
    const LogWrite result = writeWatchedLog(logFolder, fresh);
    if (result.error.isEmpty())
        lines.watchLogSaved = lines.watchLog.size();
    return result;
}
