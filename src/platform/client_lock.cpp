#include "platform/client_lock.h"
#include "platform/log.h"
#include <QDir>
#include <QLockFile>

namespace {
const QString kAlreadyRunning = QStringLiteral(
    "Brenvoke is already running for you%1. This window works on beside it; the two share your settings, "
    "lists and logs, and the settings of the one closed last are kept.");
const QString kNoLock = QStringLiteral(
    "Brenvoke cannot make its lock file %1: %2. It works on, but an update started now would not wait for it to "
    "close.");
} // namespace

QString takeClientLock(QLockFile& lock)
{
    // Only a lock whose process has ended is stale, however long it was held.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return QString();
    const QString file = QDir::toNativeSeparators(lock.fileName());
    qCWarning(lcPlatform) << "the client's lock" << file << "is not taken:" << lock.error();
    switch (lock.error()) {
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host;
        QString application;
        const bool known = lock.getLockInfo(&pid, &host, &application);
        return kAlreadyRunning.arg(known ? QStringLiteral(" (process %1)").arg(pid) : QString());
    }
    case QLockFile::PermissionError:
        return kNoLock.arg(file, QStringLiteral("permission denied"));
    default:
        return kNoLock.arg(file, QStringLiteral("its folder cannot be used"));
    }
}
