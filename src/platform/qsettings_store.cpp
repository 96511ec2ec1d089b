#include "platform/qsettings_store.h"
#include "platform/log.h"
#include <QDir>
#include <QStandardPaths>

QSettingsStore::QSettingsStore(const QString& folder) : folder_(folder) {}

QSettingsStore::~QSettingsStore()
{
    flush();
}

QString QSettingsStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QSettingsStore::fileName(const QString& application) const
{
    return QDir(folder_).filePath(application + QStringLiteral(".ini"));
}

QSettings& QSettingsStore::settingsFor(const QString& application) const
{
    auto found = files_.find(application);
    if (found == files_.end())
        found = files_.emplace(application, std::make_unique<QSettings>(fileName(application), QSettings::IniFormat)).first;
    return *found->second;
}

static QString storedKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

QString QSettingsStore::get(const QString& application, const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    const QVariant value = settingsFor(application).value(storedKey(section, key));
    if (!value.isValid())
        return defaultValue;
    // A value with unquoted commas, written by hand, comes back as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool QSettingsStore::save(const QString& application, const QString& section, const QString& key,
                          const QString& value)
{
    QSettings& settings = settingsFor(application);
    settings.setValue(storedKey(section, key), value);
    // The first save of a file writes it at once, which shows whether it can be written
    // at all; later saves reach the disk with the next turn of the event loop, at flush()
    // or at the end of the store (writing the file for every one of a hundred keys at
    // exit would take seconds).
    if (!checkedFiles_.contains(application)) {
        checkedFiles_.insert(application);
        settings.sync();
    }
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcPlatform) << "cannot write setting" << key << "to" << settings.fileName();
        return false;
    }
    return true;
}

bool QSettingsStore::flush()
{
    bool written = true;
    for (auto& entry : files_) {
        entry.second->sync();
        written = written && entry.second->status() == QSettings::NoError;
    }
    return written;
}
