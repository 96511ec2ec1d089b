#pragma once
// In-memory stores for tests and for runs that must not touch the user's files.
#include "shell/secret_store.h"
#include "shell/settings_store.h"
#include <QHash>

class MemorySettingsStore : public SettingsStore {
public:
    QString get(const QString& application, const QString& section, const QString& key,
                const QString& defaultValue = QString()) const override
    {
        return values.value(path(application, section, key), defaultValue);
    }
    void save(const QString& application, const QString& section, const QString& key,
              const QString& value) override
    {
        values.insert(path(application, section, key), value);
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

class MemorySecretStore : public SecretStore {
public:
    bool available() override { return isAvailable; }
    bool store(const QString& user, const QString& password) override
    {
        if (!isAvailable)
            return false;
        secrets.insert(user, password);
        return true;
    }
    std::optional<QString> read(const QString& user) override
    {
        if (!isAvailable || !secrets.contains(user))
            return std::nullopt;
        return secrets.value(user);
    }
    bool remove(const QString& user) override
    {
        if (!isAvailable)
            return false;
        secrets.remove(user);
        return true;
    }

    bool isAvailable = true;
    QHash<QString, QString> secrets;
};
