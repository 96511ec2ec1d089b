#include "support/memory_settings_store.h"

QString MemorySettingsStore::get(const QString& application, const QString& section, const QString& key,
                                 const QString& defaultValue) const
{
    const auto found = values_.find({application, section, key});
    return found == values_.end() ? defaultValue : found->second;
}

bool MemorySettingsStore::save(const QString& application, const QString& section, const QString& key,
                               const QString& value)
{
    if (failingKeys_.contains(key))
        return false;
    values_[{application, section, key}] = value;
    return true;
}

bool MemorySettingsStore::contains(const QString& application, const QString& section, const QString& key) const
{
    return values_.count({application, section, key}) > 0;
}

void MemorySettingsStore::remove(const QString& application, const QString& section, const QString& key)
{
    values_.erase({application, section, key});
}

QStringList MemorySettingsStore::keys(const QString& application, const QString& section) const
{
    QStringList result;
    for (const auto& [address, value] : values_)
        if (std::get<0>(address) == application && std::get<1>(address) == section)
            result.append(std::get<2>(address));
    return result;
}
