#pragma once
#include "base/settings_store.h"
#include <QStringList>
#include <map>
#include <tuple>

// A settings store held in memory, for tests. Saves can be made to fail key by key.
class MemorySettingsStore : public SettingsStore {
public:
    QString get(const QString& application, const QString& section, const QString& key,
                const QString& defaultValue = QString()) const override;
    bool save(const QString& application, const QString& section, const QString& key,
              const QString& value) override;

    bool contains(const QString& application, const QString& section, const QString& key) const;
    void remove(const QString& application, const QString& section, const QString& key);
    // Keys of one application and section, sorted.
    QStringList keys(const QString& application, const QString& section) const;
    // Every later save of this key fails and stores nothing.
    void failSavesOf(const QString& key) { failingKeys_.append(key); }

private:
    using Address = std::tuple<QString, QString, QString>;
    std::map<Address, QString> values_;
    QStringList failingKeys_;
};
