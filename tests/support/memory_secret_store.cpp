#include "support/memory_secret_store.h"

static SecretResult noKeyring()
{
    return SecretResult::notAvailable(QStringLiteral("No keyring is running."));
}

SecretResult MemorySecretStore::storePassword(const QString& userName, const QString& password)
{
    if (!available_)
        return noKeyring();
    passwords_[userName] = password;
    return SecretResult::success();
}

SecretResult MemorySecretStore::readPassword(const QString& userName)
{
    if (!available_)
        return noKeyring();
    const auto found = passwords_.constFind(userName);
    return found == passwords_.constEnd() ? SecretResult::notFound() : SecretResult::success(*found);
}

SecretResult MemorySecretStore::removePassword(const QString& userName)
{
    if (!available_)
        return noKeyring();
    return passwords_.remove(userName) > 0 ? SecretResult::success() : SecretResult::notFound();
}
