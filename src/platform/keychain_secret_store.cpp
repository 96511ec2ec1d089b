#include "platform/keychain_secret_store.h"
#include "platform/log.h"
#include "base/settings_store.h"
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

KeychainSecretStore::KeychainSecretStore(int timeoutMs) : timeoutMs_(timeoutMs) {}

SecretResult KeychainSecretStore::run(QKeychain::Job* job)
{
    // Never written as clear text where no keyring exists.
    job->setInsecureFallback(false);
    // The job deletes itself once finished, also when it finishes after our time-out.
    job->setAutoDelete(true);

    QEventLoop loop;
    bool finished = false;
    SecretResult result = SecretResult::notAvailable(QStringLiteral("The keyring did not answer in time."));
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        switch (done->error()) {
        case QKeychain::NoError:
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
                result = SecretResult::success(read->textData());
            else
                result = SecretResult::success();
            break;
        case QKeychain::EntryNotFound:
            result = SecretResult::notFound();
            break;
        default:
            result = SecretResult::notAvailable(done->errorString());
            break;
        }
        loop.quit();
    });
    QTimer::singleShot(timeoutMs_, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!result.ok() && result.status != SecretResult::Status::NotFound)
        qCWarning(lcPlatform) << "keyring:" << result.error;
    return result;
}

SecretResult KeychainSecretStore::storePassword(const QString& userName, const QString& password)
{
    auto* job = new QKeychain::WritePasswordJob(kApplicationName);
    job->setKey(userName);
    job->setTextData(password);
    return run(job);
}

SecretResult KeychainSecretStore::readPassword(const QString& userName)
{
    auto* job = new QKeychain::ReadPasswordJob(kApplicationName);
    job->setKey(userName);
    return run(job);
}

SecretResult KeychainSecretStore::removePassword(const QString& userName)
{
    auto* job = new QKeychain::DeletePasswordJob(kApplicationName);
    job->setKey(userName);
    return run(job);
}
