#include "records/jellyfish_match_file.h"
#include "base/reporter.h"
#include "base/server_pane_ui.h"
#include "records/log.h"
#include "records/log_text.h"
#include "records/log_to_mat.h"
#include <QDir>
#include <QFileInfo>

namespace {
const QString kConverting = QStringLiteral("converting to jf.mat..");
const QString kSaved = QStringLiteral("brenvoke.log and JF.mat files saved..");
const QString kMatSuffix = QStringLiteral(".mat");
// What went wrong, and with which file.
const QString kCannotRead = QStringLiteral("Cannot read the log %1: %2");
const QString kCannotConvert = QStringLiteral("Cannot convert the log %1 to a Jellyfish match file: %2");
const QString kNoMatName = QStringLiteral("Cannot convert the log %1: it has no name to give its match file");
} // namespace

JellyfishMatchFile::JellyfishMatchFile(JellyfishMatchFileParts parts)
    : parts_(std::move(parts))
{
}

QString JellyfishMatchFile::matPathOf(const QString& logPath) const
{
    // The whole name of the log, blanks and points included, so no two logs share a file.
    const QString name = QFileInfo(logPath).completeBaseName();
    if (name.isEmpty())
        return QString();
    return QDir(QDir(parts_.dataFolder).filePath(QStringLiteral("jf_mat"))).filePath(name + kMatSuffix);
}

void JellyfishMatchFile::convert(const QString& logPath)
{
    const ConversionProgress& p = parts_.progress;
    auto fail = [&](const QString& text) {
        if (p.close)
            p.close();
        qCWarning(lcRecords) << "converting" << logPath << "failed:" << text;
        parts_.reporter.message(text);
    };
    if (p.show)
        p.show(kConverting);
    QString error;
    const QString shownPath = QDir::toNativeSeparators(logPath);
    const std::optional<QStringList> lines = readTextLines(logPath, &error);
    if (!lines)
        return fail(kCannotRead.arg(shownPath, error));
    const LogToMatResult mat = convertLogToMat(*lines, p.update);
    if (!mat.ok())
        return fail(kCannotConvert.arg(shownPath, mat.error));
    const QString matPath = matPathOf(logPath);
    if (matPath.isEmpty())
        return fail(kNoMatName.arg(shownPath));
    // The write's own message names the match file and why.
    if (const QString written = writeFileAtomically(matPath, (mat.text + QStringLiteral("\r\n")).toLatin1());
        !written.isEmpty())
        return fail(written);
    if (p.close)
        p.close();
    parts_.showStatus(kSaved);
    parts_.terminal.showTerminal(kSaved);
}
