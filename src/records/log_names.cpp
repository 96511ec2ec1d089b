#include "records/log_names.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

bool isPlainLogName(QStringView name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return pattern.match(name.toString()).hasMatch();
}

QString pathInLogFolder(const QString& logFolder, const QString& fileName)
{
    if (logFolder.isEmpty() || fileName.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(logFolder);
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + fileName);
    if (QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath())
        return QString();
    return path;
}
