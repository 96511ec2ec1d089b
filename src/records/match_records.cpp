#include "records/match_records.h"
#include "game/game_state.h"
#include "game/match.h"
#include "game/match_lines.h"
#include "base/reporter.h"
#include "records/log.h"
#include "records/log_names.h"
#include "records/match_file_converter.h"
#include "base/error_text.h"
#include "base/text_file.h"
#include "records/log_text.h"
#include <QDir>
#include <QFile>
#include <optional>

namespace {
const QString kSaveDropped = QStringLiteral("SaveDropped");
const QString kNoDataSaved = QStringLiteral("sorry..no data was saved");
const QString kResumeNotSaved = QStringLiteral("This resume will not save as JF.mat");
// The name of a finished log whose opponent is not known (offline play) or not usable.
const QString kSessionName = QStringLiteral("session");
// A dropped match whose opponent name cannot be a file name is still kept, under this
// name, so its lines are not lost.
const QString kDroppedName = QStringLiteral("dropped");
const QString kDroppedSuffix = QStringLiteral(".tmp");
const QString kLogSuffix = QStringLiteral(".log");
const QString kStampFormat = QStringLiteral("yyyyMMddHHmm");

// The log folder, created when missing. Returns the failure's description, empty on success.
QString makeFolder(const QString& folder)
{
    if (QDir().mkpath(folder))
        return QString();
    return QStringLiteral("cannot create the folder ") + QDir::toNativeSeparators(folder);
}

QString plainOr(const QString& name, const QString& fallback)
{
    return isPlainLogName(name) ? name : fallback;
}

// A log name not taken yet: two matches saved in the same minute against the same
// opponent keep both logs.
QString freeLogPath(const QString& folder, const QString& base)
{
    QString path = pathInLogFolder(folder, base + kLogSuffix);
    for (int n = 2; QFile::exists(path); ++n)
        path = pathInLogFolder(folder, base + QLatin1Char('_') + QString::number(n) + kLogSuffix);
    return path;
}
} // namespace

MatchRecords::MatchRecords(MatchRecordsParts parts)
    : c_(std::move(parts))
{
}

QString MatchRecords::logFolder() const
{
    return QDir(c_.dataFolder()).filePath(QStringLiteral("log"));
}

void MatchRecords::saveDropped()
{
    QStringList& gameLog = c_.lines.gameLog;
    // An empty match would replace an earlier dropped match with the same opponent.
    if (gameLog.isEmpty())
        return;
    const QString folder = logFolder();
    const QString name = plainOr(c_.game.state().labels.player2, kDroppedName);
    QString error = makeFolder(folder);
    if (error.isEmpty())
        error = replaceFile(pathInLogFolder(folder, name + kDroppedSuffix), crlfLines(gameLog));
    if (!error.isEmpty()) {
        // The lines stay, so a later save or the offline reset's rescue still has them.
        qCWarning(lcRecords) << "saving the dropped match failed:" << error;
        c_.reporter.message(errorIn(kSaveDropped, error));
        return;
    }
    gameLog.clear();
}

void MatchRecords::loadDropped(const QString& playerName)
{
    const QString path = isPlainLogName(playerName)
        ? pathInLogFolder(logFolder(), playerName + kDroppedSuffix) : QString();
    const std::optional<QStringList> lines = path.isEmpty() ? std::nullopt : readTextLines(path);
    if (!lines) {
        c_.lines.resumable.erase(playerName);
        c_.game.showStatus(c_.ui, kResumeNotSaved);
        return;
    }
    // Kept aside: the lines join the log only when the server resumes this match, so
    // an offer that is never taken leaves them out of any other match's log.
    c_.lines.resumable[playerName] = *lines;
    c_.game.droppedMatchResumed();
    // The file stays until the resumed match is saved again (as dropped, or as a
    // finished log): a resume merely offered, or one the server refuses, loses nothing.
}

void MatchRecords::saveAuto()
{
    if (c_.game.state().selfPlay)
        return;
    const QString folder = logFolder();
    if (const QString error = makeFolder(folder); !error.isEmpty()) {
        c_.reporter.message(error);
        return;
    }
    const QString name = plainOr(c_.initFileName, kSessionName);
    QStringList& gameLog = c_.lines.gameLog;
    const bool empty = gameLog.isEmpty();
    QString path;
    if (!empty) {
        path = freeLogPath(folder, c_.now().toString(kStampFormat) + QLatin1Char('_') + name);
        const QString error = replaceFile(path, crlfLines(gameLog));
        if (!error.isEmpty()) {
            // The lines stay for the offline reset's rescue.
            qCWarning(lcRecords) << "saving the match log failed:" << error;
            c_.reporter.message(error);
            return;
        }
    }
    gameLog.clear();
    c_.game.matchEnded();
    if (empty)
        c_.reporter.message(kNoDataSaved);
    else
        c_.converter.convert(path);
    const QString dropped = pathInLogFolder(folder, name + kDroppedSuffix);
    if (QFile::exists(dropped))
        QFile::remove(dropped);
    c_.initFileName.clear();
}
