#include "platform/qsettings_store.h"
#include "platform/ini_text.h"
#include "platform/log.h"
#include "base/text_file.h"
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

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

// The copy is read once and removed: it needs no safe replacement, only all its bytes.
static bool writeCopy(const QString& path, const QByteArray& bytes)
{
    QFile copy(path);
    return copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size() && copy.flush();
}

std::map<QString, QString> QSettingsStore::read(const QString& path) const
{
    QString readFrom = path;
    if (QFile file(path); file.open(QIODevice::ReadOnly)) {
        if (!copies_)
            copies_ = std::make_unique<QTemporaryDir>();
        const QString copy = copies_->filePath(QString::number(++copiesMade_) + QStringLiteral(".ini"));
        if (copies_->isValid() && writeCopy(copy, file.readAll()))
            readFrom = copy;
    }
    std::map<QString, QString> values;
    {
        const QSettings settings(readFrom, QSettings::IniFormat);
        for (const QString& key : settings.allKeys()) {
            const QVariant value = settings.value(key);
            // A value with unquoted commas, written by hand, comes back as a list.
            values[key] = value.userType() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", "))
                                                                      : value.toString();
        }
    }
    if (readFrom != path)
        QFile::remove(readFrom);
    return values;
}

QSettingsStore::File& QSettingsStore::fileFor(const QString& application) const
{
    auto found = files_.find(application);
    if (found == files_.end())
        found = files_.emplace(application, File{read(fileName(application))}).first;
    return found->second;
}

static QString storedKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

QString QSettingsStore::get(const QString& application, const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    const File& file = fileFor(application);
    const auto found = file.values.find(storedKey(section, key));
    return found == file.values.end() ? defaultValue : found->second;
}

bool QSettingsStore::save(const QString& application, const QString& section, const QString& key,
                          const QString& value)
{
    File& file = fileFor(application);
    file.values[storedKey(section, key)] = value;
    file.unsaved = true;
    // The first save of a file writes it at once, which shows whether it can be written
    // at all; later saves reach the disk with the next turn of the event loop, at flush()
    // or at the end of the store (writing the file for every one of a hundred keys at
    // exit would take seconds).
    if (!file.tried)
        write(application, file);
    else
        flushSoon();
    return file.failure.isEmpty();
}

QString QSettingsStore::write(const QString& application, File& file)
{
    file.tried = true;
    const QString path = fileName(application);
    if (!QDir().mkpath(folder_))
        file.failure = cannotSave(path, QStringLiteral("its folder cannot be created"));
    else
        file.failure = replaceFile(path, iniText(file.values));
    if (file.failure.isEmpty())
        file.unsaved = false;
    else
        qCWarning(lcPlatform) << "settings not written:" << file.failure;
    return file.failure;
}

void QSettingsStore::flushSoon()
{
    if (std::exchange(flushQueued_, true))
        return;
    QTimer::singleShot(0, &queue_, [this] {
        flushQueued_ = false;
        flush();
    });
}

QString QSettingsStore::flush()
{
    QStringList failures;
    for (auto& [application, file] : files_) {
        if (!file.unsaved)
            continue;
        if (const QString failure = write(application, file); !failure.isEmpty())
            failures.append(failure);
    }
    return failures.join(QLatin1Char('\n'));
}
