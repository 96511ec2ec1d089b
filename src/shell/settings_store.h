#pragma once
#include <QString>

// Where settings live between runs: text values by application, section and key.
// A key never written reads as the caller's default. The platform layer implements it
// over QSettings; tests use an in-memory store.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString get(const QString& application, const QString& section, const QString& key,
                        const QString& defaultValue = QString()) const = 0;
    virtual void save(const QString& application, const QString& section, const QString& key,
                      const QString& value) = 0;
};
