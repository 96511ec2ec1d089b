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
// The numbers shown before a failure's description, as the platform has always had them.
const QString kCannotRead = QStringLiteral("53  ");
const QString kCannotWrite = QStringLiteral("75  ");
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
    const std::optional<QStringList> lines = readTextLines(logPath, &error);
    if (!lines)
        return fail(kCannotRead + error);
    const LogToMatResult mat = convertLogToMat(*lines, p.update);
    if (!mat.ok())
        return fail(mat.error);
    const QString matPath = matPathOf(logPath);
    if (matPath.isEmpty())
        return fail(kCannotWrite + QStringLiteral("the log \"%1\" has no name to give its match file").arg(logPath));
    if (const QString written = writeFileAtomically(matPath, (mat.text + QStringLiteral("\r\n")).toLatin1());
        !written.isEmpty())
        return fail(kCannotWrite + written);
    if (p.close)
        p.close();
    parts_.showStatus(kSaved);
    parts_.terminal.showTerminal(kSaved);
}
