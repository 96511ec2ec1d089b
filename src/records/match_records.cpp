#include "records/match_records.h"
#include "game/game_state.h"
#include "game/match.h"
#include "game/match_lines.h"
#include "base/reporter.h"
#include "records/log.h"
#include "records/log_names.h"
#include "records/match_file_converter.h"
#include "base/error_text.h"
#include "base/save_again.h"
#include "base/text_file.h"
#include "records/log_text.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <optional>
#include <utility>

namespace {
const QString kSaveDropped = QStringLiteral("SaveDropped");
const QString kNoDataSaved = QStringLiteral("sorry..no data was saved");
const QString kResumeNotSaved = QStringLiteral("This resume will not save as JF.mat");
const QString kLinesKept = QStringLiteral(
    "The match log was not saved. Its lines are kept, to be saved again with the next match or when the program ends.");
const QString kLinesLost = QStringLiteral("The lines of this match are lost when the program ends.");
// The name of a finished log whose opponent is not known (offline play) or not usable.
const QString kSessionName = QStringLiteral("session");
// A dropped match whose opponent name cannot be a file name is kept under a name made
// from it: this, a point and a digest of the name. No plain name holds a point, so no
// opponent's own file can take its place, and each such opponent has a file of his own.
const QString kDroppedName = QStringLiteral("dropped.");
const QString kDroppedSuffix = QStringLiteral(".tmp");
// Beside a finished log while its Jellyfish file is being made: a log that still has it
// at the next start was cut off before its conversion ended (the program was killed).
const QString kConversionDue = QStringLiteral(".due");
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

QString droppedPath(const QString& folder, const QString& opponent)
{
    const QString name = isPlainLogName(opponent)
        ? opponent
        : kDroppedName
            + QString::fromLatin1(QCryptographicHash::hash(opponent.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    return pathInLogFolder(folder, name + kDroppedSuffix);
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
void removeDropped(const QString& folder, const QString& opponent)
{
    const QString dropped = droppedPath(folder, opponent);
    if (QFile::exists(dropped))
        QFile::remove(dropped);
}
} // namespace

MatchRecords::MatchRecords(MatchRecordsParts parts)
    : parts_(std::move(parts))
{
}

QString MatchRecords::logFolder() const
{
    return QDir(parts_.dataFolder).filePath(QStringLiteral("log"));
}

void MatchRecords::saveDropped()
{
    saveUnsaved();
    QStringList& gameLog = parts_.lines.gameLog;
    // An empty match would replace an earlier dropped match with the same opponent.
    if (gameLog.isEmpty())
        return;
    UnsavedMatch match{true, parts_.game.state().facts.player2, {}, std::exchange(gameLog, {})};
    if (const QString failure = write(match); !failure.isEmpty()) {
        qCWarning(lcRecords) << "saving the dropped match failed:" << failure;
        parts_.reporter.message(errorIn(kSaveDropped, failure) + QLatin1Char('\n') + kLinesKept);
        keep(std::move(match));
    }
}

void MatchRecords::loadDropped(const QString& playerName)
{
    std::optional<QStringList> lines;
    if (const UnsavedMatch* kept = keptDropped(playerName))
        lines = kept->lines;
    else
        lines = readTextLines(droppedPath(logFolder(), playerName));
    if (!lines) {
        parts_.lines.resumable.erase(playerName);
        parts_.game.showStatus(kResumeNotSaved);
        return;
    }
    // Kept aside: the lines join the log only when the server resumes this match, so
    // an offer that is never taken leaves them out of any other match's log.
    parts_.lines.resumable[playerName] = *lines;
    parts_.game.change(MatchChange::DroppedMatchResumed);
    // The file stays until the resumed match is saved again (as dropped, or as a
    // finished log): a resume merely offered, or one the server refuses, loses nothing.
}

void MatchRecords::saveAuto()
{
    if (parts_.game.state().selfPlay)
        return;
    saveUnsaved();
    const QString opponent = parts_.initFileName.isEmpty() ? kSessionName : parts_.initFileName;
    QStringList& gameLog = parts_.lines.gameLog;
    if (gameLog.isEmpty()) {
        if (const QString error = makeFolder(logFolder()); !error.isEmpty()) {
            parts_.reporter.message(error);
            return;
        }
        parts_.game.change(MatchChange::MatchEnded);
        parts_.reporter.message(kNoDataSaved);
        removeDropped(logFolder(), opponent);
        forgetDropped(opponent);
        parts_.initFileName.clear();
        return;
    }
    UnsavedMatch match{false, opponent,
                       parts_.now().toString(kStampFormat) + QLatin1Char('_') + plainOr(opponent, kSessionName),
                       std::exchange(gameLog, {})};
    parts_.game.change(MatchChange::MatchEnded);
    parts_.initFileName.clear();
    if (const QString failure = write(match); !failure.isEmpty()) {
        qCWarning(lcRecords) << "saving the match log failed:" << failure;
        parts_.reporter.message(failure + QLatin1Char('\n') + kLinesKept);
        keep(std::move(match));
    }
}

QString MatchRecords::write(const UnsavedMatch& match)
{
    const QString folder = logFolder();
    if (const QString error = makeFolder(folder); !error.isEmpty())
        return error;
    if (match.dropped) {
        const QString failure = replaceFile(droppedPath(folder, match.opponent), crlfLines(match.lines));
        if (failure.isEmpty())
            forgetDropped(match.opponent);
        return failure;
    }
    const QString path = freeLogPath(folder, match.logName);
    // Made before the log, so no moment of the save leaves a log that the next start
    // would not convert. A disk that refuses it still takes the log.
    const QString due = path + kConversionDue;
    replaceFile(due, QByteArray());
    if (const QString failure = replaceFile(path, crlfLines(match.lines)); !failure.isEmpty()) {
        QFile::remove(due);
        return failure;
    }
    // The finished log holds what its dropped match held.
    removeDropped(folder, match.opponent);
    forgetDropped(match.opponent);
    parts_.converter.convert(path);
    QFile::remove(due);
    return QString();
}

void MatchRecords::convertInterruptedLogs()
{
    const QDir folder(logFolder());
    const QStringList marks = folder.entryList({QString(QLatin1Char('*') + kLogSuffix + kConversionDue)}, QDir::Files,
                                               QDir::Name);
    for (const QString& name : marks) {
        const QString due = folder.filePath(name);
        const QString log = due.chopped(kConversionDue.size());
        // A mark alone: the program ended before its log was put in place, which is
        // written whole or not at all.
        if (QFileInfo(log).isFile() && QFileInfo(log).size() > 0) {
            qCInfo(lcRecords) << "converting" << log << "whose conversion was cut off";
            parts_.converter.convert(log);
        }
        QFile::remove(due);
    }
}

void MatchRecords::keep(UnsavedMatch match)
{
    // Of one opponent's dropped matches only the last is kept, as in its file.
    if (match.dropped)
        forgetDropped(match.opponent);
    unsaved_.push_back(std::move(match));
}

void MatchRecords::saveUnsaved()
{
    // Taken out first: a conversion processes events, and a save may run inside it.
    for (UnsavedMatch& match : std::exchange(unsaved_, {})) {
        if (const QString failure = write(match); !failure.isEmpty()) {
            qCWarning(lcRecords) << "a kept match is still not saved:" << failure;
            keep(std::move(match));
        }
    }
}

void MatchRecords::saveUnsavedAtExit()
{
    for (const UnsavedMatch& match : std::exchange(unsaved_, {}))
        offerSaveAgain(parts_.reporter, [&] { return write(match); }, kLinesLost);
}

void MatchRecords::forgetDropped(const QString& opponent)
{
    std::erase_if(unsaved_, [&](const UnsavedMatch& m) { return m.dropped && m.opponent == opponent; });
}

const MatchRecords::UnsavedMatch* MatchRecords::keptDropped(const QString& opponent) const
{
    for (const UnsavedMatch& m : unsaved_)
        if (m.dropped && m.opponent == opponent)
            return &m;
    return nullptr;
}
