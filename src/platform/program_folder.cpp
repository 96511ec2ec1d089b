#include "platform/program_folder.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

static QString canonicalOrClean(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

QString programFolderFor(const QString& fromEnvironment, const QString& applicationDir,
                         const QString& buildDataDir, const QString& installDataDir)
{
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    if (QFileInfo(buildDataDir).isDir()) {
        // The build tree is the folder that holds the data folder.
        const QString buildTree = canonicalOrClean(QFileInfo(buildDataDir).absolutePath());
        const QString appDir = canonicalOrClean(applicationDir);
        if (appDir == buildTree || appDir.startsWith(buildTree + QLatin1Char('/')))
            return canonicalOrClean(buildDataDir);
    }
    return QDir::cleanPath(installDataDir);
}

QString programFolder()
{
    return programFolderFor(qEnvironmentVariable("BRENVOKE_PROGRAM_DIR"), QCoreApplication::applicationDirPath(),
                            QStringLiteral(BRENVOKE_BUILD_DATA_DIR), QStringLiteral(BRENVOKE_INSTALL_DATA_DIR));
}
