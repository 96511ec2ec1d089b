#include "platform/shell_executor.h"
#include "platform/log.h"
#include <QDesktopServices>
#include <QFileInfo>

QUrl shellTargetUrl(const QString& fileOrAddress)
{
    const QString text = fileOrAddress.trimmed();
    if (text.isEmpty())
        return QUrl();
    static const QStringList addressSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                               QStringLiteral("mailto"), QStringLiteral("file")};
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isValid() && addressSchemes.contains(url.scheme().toLower()))
        return url;
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

bool DesktopShellExecutor::runShellExecute(const QString& fileOrAddress)
{
    const QUrl url = shellTargetUrl(fileOrAddress);
    if (url.isEmpty())
        return false;
    const bool opened = QDesktopServices::openUrl(url);
    if (!opened)
        qCWarning(lcPlatform) << "the desktop could not open" << url;
    return opened;
}
