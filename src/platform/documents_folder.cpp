#include "platform/documents_folder.h"
#include "platform/log.h"
#include "base/reporter.h"
#include <QDir>
#include <QStandardPaths>

static const QString kNoDocumentsFolder = QStringLiteral("The Appdata folder does not exist");

QString getDocumentsFolder(Reporter* reporter)
{
    const QString folder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!folder.isEmpty() && folder != QLatin1String(".") && QDir().mkpath(folder))
        return folder;
    qCWarning(lcPlatform) << "no documents folder:" << folder;
    if (reporter)
        reporter->message(kNoDocumentsFolder);
    return QString();
}
