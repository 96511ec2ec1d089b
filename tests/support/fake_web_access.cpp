#include "support/fake_web_access.h"
#include <QSaveFile>

DownloadResult FakeWebAccess::downloadFile(const QString& address, const QString& localFile)
{
    requests_.append(address);
    if (!online_)
        return {false, QStringLiteral("offline")};
    const auto found = files_.constFind(address);
    if (found == files_.constEnd())
        return {false, QStringLiteral("The server answered 404 for ") + address};
    QSaveFile file(localFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(*found) < 0 || !file.commit())
        return {false, QStringLiteral("Cannot write ") + localFile};
    return {true, {}};
}

bool FakeWebAccess::checkInternetConnection(const QString& address)
{
    requests_.append(address);
    return online_;
}
