#include "base/log_files.h"
#include "base/text_file.h"
#include <QDir>
#include <QFile>

LogWrite writeWatchedLog(const QString& logFolder, const QStringList& lines)
{
    if (lines.isEmpty())
        return {};
    const QDir folder(logFolder);
    int n = 1;
    while (QFile::exists(folder.filePath(QStringLiteral("watched%1.log").arg(n))))
        ++n;
    const QString path = folder.filePath(QStringLiteral("watched%1.log").arg(n));
    if (const QString failure = replaceFile(path, crlfLines(lines)); !failure.isEmpty())
        return {{}, failure};
    return {path, {}};
}

LogWrite rescueToOopsLog(const QString& logFolder, const QStringList& lines, const QDateTime& when)
{
    if (lines.isEmpty())
        return {};
    const QString path = QDir(logFolder).filePath(QStringLiteral("oops.log"));
    const QString separator = QStringLiteral("----- rescued ") + when.toString(Qt::ISODate) + QStringLiteral(" -----");
    // Earlier rescues stay whole whatever becomes of this one.
    if (const QString failure = appendLines(path, QStringList{separator} + lines); !failure.isEmpty())
        return {{}, failure};
    return {path, {}};
}
