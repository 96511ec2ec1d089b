#include "session/account_store.h"

#include "shell/settings.h"

namespace {

const QString app = QStringLiteral("brenvoke");
const QString oldApp = QStringLiteral("Dravik");
const QString keyUser = QStringLiteral("username");
const QString keyPassword = QStringLiteral("password");
const QString keyRemember = QStringLiteral("remember");
const QString yes = QStringLiteral("True");

} // namespace

bool saveNewAccount(Settings& settings, AccountStore& store, const QString& user, const QString& password)
{
    settings.prfFirstTimer = false;
    store.setValue(app, keyUser, user);
    store.setValue(app, keyRemember, yes);
    return store.storePassword(user, password);
}

bool importOldLoginSettings(AccountStore& store)
{
    const QString user = store.value(oldApp, keyUser);
    if (user.isEmpty())
        return true;
    const QString password = store.value(oldApp, keyPassword);
    store.setValue(app, keyUser, user);
    store.setValue(app, keyRemember, yes);
    if (password.isEmpty())
        return true;
    if (!store.storePassword(user, password))
        return false;
    store.setValue(oldApp, keyPassword, QString());
    return true;
}
