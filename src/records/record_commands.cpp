#include "records/record_commands.h"
#include "base/reporter.h"
#include "base/text_file.h"
#include "game/game_state.h"
#include "game/offline_start_position.h"
#include "platform/file_chooser.h"
#include "records/jellyfish_position.h"
#include "records/log_replay.h"
#include "records/log_text.h"
#include "records/match_file_converter.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kCantConvertOnline = QStringLiteral("Can't convert while online");
const QString kCantViewOnline = QStringLiteral("Can't view saved while online");
const QString kFileEmpty = QStringLiteral("That file is empty");
const QString kCouldNotOpen = QStringLiteral("The file could not be opened.. sorry");
const QString kComingSoon = QStringLiteral("coming soon..");
const QString kPositionSavedAs = QStringLiteral("Done: the position is saved as %1");
const QString kSavePosError = QStringLiteral("Save  as JF.Pos Error ");
const QString kLogFilter = QStringLiteral("Log Files (*.log)|*.log");
const QString kPositionUnusable = QStringLiteral("The position file %1 cannot be used: %2");
const QString kEndsRunningMatch =
    QStringLiteral("A match is being played. It ends if you go on (its lines are kept in oops.log). Go on?");
const QString kMatchNotLeft = QStringLiteral("The match goes on: its lines could not be kept in oops.log: %1");

// The length of the file, 0 when it is missing or cannot be read.
qint64 lengthOf(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}
} // namespace

QString RecordCommands::folder(const char* name) const
{
    return QDir(parts_.dataFolder).filePath(QString::fromLatin1(name));
}

bool RecordCommands::mayEndRunningMatch()
{
    if (!parts_.game().isPlaying)
        return true;
    if (!parts_.reporter.ask(kEndsRunningMatch))
        return false;
    // Kept before anything of the match goes: lines that cannot be written stay in the
    // match, which goes on.
    if (const QString failure = parts_.keepLeftMatch(); !failure.isEmpty()) {
        parts_.reporter.message(kMatchNotLeft.arg(failure));
        return false;
    }
    return true;
}

QString RecordCommands::pickLog(const QString& onlineText, const FileChoice& choice, const QString& emptyText)
{
    if (parts_.isOnline()) {
        parts_.reporter.message(onlineText);
        return QString();
    }
    const QString path = parts_.chooser.chooseOpen(choice);
    // A cancel, or a name that names no file, ends the command without a word.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    if (lengthOf(path) == 0) {
        parts_.reporter.message(emptyText);
        return QString();
    }
    return path;
}

void RecordCommands::convertLog()
{
    const QString path = pickLog(
        kCantConvertOnline,
        {QStringLiteral("Convert log to JF.mat"), folder("log"), QStringLiteral("select a log file"), kLogFilter},
        kFileEmpty);
    if (!path.isEmpty())
        parts_.converter.convert(path);
}

QString RecordCommands::positionFolder() const
{
    // A chooser told a folder that is not there starts in the current folder, the
    // program's: the Jellyfish folder is made first, and when it cannot be, the chooser
    // starts in the data folder, or at home, and the player picks the place himself.
    const QString jellyfish = folder("jf_mat");
    if (QDir().mkpath(jellyfish))
        return jellyfish;
    return QFileInfo(parts_.dataFolder).isDir() ? parts_.dataFolder : QDir::homePath();
}

void RecordCommands::savePosition()
{
    const QString path = parts_.chooser.chooseSave(
        {QStringLiteral("Save as JF.pos"), positionFolder(), QStringLiteral("position"),
         QStringLiteral("Pos Files (*.pos)|*.pos"), QStringLiteral("pos")});
    if (path.isEmpty())
        return;
    const QString target = QFileInfo(path).absoluteFilePath();
    parts_.lastPosFolder = QDir::toNativeSeparators(QFileInfo(target).absolutePath() + QLatin1Char('/'));
    const JellyfishPosition position = jellyfishPositionOf(parts_.game());
    // Nothing is written that would not open again as the position on the board.
    if (const QString why = unwritableJellyfishPosition(position); !why.isEmpty()) {
        parts_.reporter.message(kSavePosError + QDir::toNativeSeparators(target) + QStringLiteral(": ") + why);
        return;
    }
    const QString error = writeFileAtomically(target, writeJellyfishPosition(position));
    if (!error.isEmpty()) {
        parts_.reporter.message(kSavePosError + error);
        return;
    }
    parts_.reporter.message(kPositionSavedAs.arg(QDir::toNativeSeparators(target)));
}

void RecordCommands::loadPosition()
{
    if (parts_.isOnline()) {
        parts_.reporter.message(kCantViewOnline);
        return;
    }
    const QString start = parts_.lastPosFolder.isEmpty() ? folder("jf_mat") : QDir::fromNativeSeparators(parts_.lastPosFolder);
    const QString path = parts_.chooser.chooseOpen(
        {QStringLiteral("Load a JF.pos file"), start, QString(), QStringLiteral("JF.Pos Files (*.pos)|*.pos")});
    if (path.isEmpty())
        return;
    const auto refuse = [&](const QString& why) {
        parts_.reporter.message(kPositionUnusable.arg(QDir::toNativeSeparators(path), why));
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    if (bytes.isEmpty())
        return refuse(QStringLiteral("it is empty"));
    // Checked whole before anything on the board changes.
    const JellyfishPositionResult read = readJellyfishPosition(bytes);
    if (!read.position)
        return refuse(read.error);
    if (!mayEndRunningMatch())
        return;
    parts_.startFromPosition(offlineStartOf(*read.position));
}

void RecordCommands::openSavedLog()
{
    const QString path = pickLog(
        kCantViewOnline,
        {QStringLiteral("Play back saved FIBs log file"), folder("log"), QStringLiteral("session"), kLogFilter},
        kCouldNotOpen);
    if (path.isEmpty())
        return;
    QString error;
    const std::optional<QStringList> lines = readTextLines(path, &error);
    if (!lines) {
        parts_.reporter.message(cannotRead(path, error));
        return;
    }
    const QString name = QDir::toNativeSeparators(path);
    // Refused before the board and the buttons change.
    if (const QString refusal = LogReplay::nothingToReplay(*lines, name); !refusal.isEmpty()) {
        parts_.reporter.message(refusal);
        return;
    }
    if (!mayEndRunningMatch())
        return;
    parts_.prepareReplay();
    parts_.replay.open(*lines, name);
}

void RecordCommands::convertMatToLog()
{
    parts_.reporter.message(kComingSoon);
}
