#include "session/account_store.h"

#include "base/secret_store.h"
#include "base/settings.h"
#include "base/settings_store.h"

namespace {

const QString section = QStringLiteral("Preferences");
const QString keyUser = QStringLiteral("username");
const QString keyPassword = QStringLiteral("password");
const QString keyRemember = QStringLiteral("remember");
const QString yes = QStringLiteral("True");

void rememberUser(SettingsStore& store, const QString& user)
{
    store.save(kApplicationName, section, keyUser, user);
    store.save(kApplicationName, section, keyRemember, yes);
}

} // namespace

bool saveNewAccount(Settings& settings, SettingsStore& store, SecretStore& keyring, const QString& user,
                    const QString& password)
{
    settings.prfFirstTimer = false;
    rememberUser(store, user);
    return keyring.storePassword(user, password).ok();
}

bool importOldLoginSettings(SettingsStore& store, SecretStore& keyring)
{
    const QString user = store.get(kFormerApplicationName, section, keyUser);
    if (user.isEmpty())
        return true;
    const QString password = store.get(kFormerApplicationName, section, keyPassword);
    rememberUser(store, user);
    if (password.isEmpty())
        return true;
    if (!keyring.storePassword(user, password).ok())
        return false;
    store.save(kFormerApplicationName, section, keyPassword, QString());
    return true;
}
