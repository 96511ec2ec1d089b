#pragma once
// In-memory settings and keyring for the shell's tests, which link no platform code.
#include "base/secret_store.h"
#include "base/settings_store.h"
#include <QHash>

class FakeSettingsStore : public SettingsStore {
public:
    QString get(const QString& application, const QString& section, const QString& key,
                const QString& defaultValue = QString()) const override
    {
        return values.value(path(application, section, key), defaultValue);
    }
    bool save(const QString& application, const QString& section, const QString& key,
              const QString& value) override
    {
        values.insert(path(application, section, key), value);
        return true;
    }
    bool contains(const QString& application, const QString& section, const QString& key) const
    {
        return values.contains(path(application, section, key));
    }
    static QString path(const QString& application, const QString& section, const QString& key)
    {
        return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
    }

    QHash<QString, QString> values;  // "application/section/key" -> value
};

class FakeSecretStore : public SecretStore {
public:
    SecretResult storePassword(const QString& user, const QString& password) override
    {
        return whenAvailable([&] {
            secrets.insert(user, password);
            return SecretResult::success();
        });
    }
    SecretResult readPassword(const QString& user) override
    {
        return whenAvailable([&] {
            return secrets.contains(user) ? SecretResult::success(secrets.value(user)) : SecretResult::notFound();
        });
    }
    SecretResult removePassword(const QString& user) override
    {
        return whenAvailable([&] { return secrets.remove(user) > 0 ? SecretResult::success() : SecretResult::notFound(); });
    }

    bool available = true;
    QHash<QString, QString> secrets;

private:
    // A desktop without a keyring answers every call alike.
    template <class Call>
    SecretResult whenAvailable(Call call)
    {
        return available ? call() : SecretResult::notAvailable(QStringLiteral("no keyring"));
    }
};
