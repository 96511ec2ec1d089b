#pragma once
#include "base/settings_store.h"
#include <QSet>
#include <QSettings>
#include <map>
#include <memory>

// Settings in INI files, one per application name ("<folder>/<application>.ini"), in the
// user's configuration folder unless another folder is given (tests give a temporary one).
class QSettingsStore : public SettingsStore {
public:
    explicit QSettingsStore(const QString& folder = defaultFolder());
    ~QSettingsStore() override;

    QString get(const QString& application, const QString& section, const QString& key,
                const QString& defaultValue = QString()) const override;
    bool save(const QString& application, const QString& section, const QString& key,
              const QString& value) override;

    // Writes every saved value to disk now; false when a file could not be written.
    bool flush();

    QString fileName(const QString& application) const;
    static QString defaultFolder();

private:
    QSettings& settingsFor(const QString& application) const;

    QString folder_;
    mutable std::map<QString, std::unique_ptr<QSettings>> files_;
    QSet<QString> checkedFiles_;
};
