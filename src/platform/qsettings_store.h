#pragma once
#include "base/settings_store.h"
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>

// Settings in INI files, one per application name ("<folder>/<application>.ini"), in the
// user's configuration folder unless another folder is given (tests give a temporary one).
// QSettings reads a file once, at its first use; from then on the store holds its
// values and writes the file itself, whole, in QSettings' own form: QSettings would
// put an empty file in place of the old one when the disk is full, and say nothing.
// Values that could not be written stay, and go with the next write of their file.
class QSettingsStore : public SettingsStore {
public:
    explicit QSettingsStore(const QString& folder = defaultFolder());
    ~QSettingsStore() override;

    QString get(const QString& application, const QString& section, const QString& key,
                const QString& defaultValue = QString()) const override;
    bool save(const QString& application, const QString& section, const QString& key,
              const QString& value) override;
    QString flush() override;

    QString fileName(const QString& application) const;
    static QString defaultFolder();

private:
    struct File {
        std::map<QString, QString> values;   // by "<section>/<key>"
        bool unsaved = false;                // values that are not in the file yet
        bool tried = false;                  // written, or tried, once
        QString failure = {};                // why the last write failed; empty if it did not
    };
    File& fileFor(const QString& application) const;
    std::map<QString, QString> read(const QString& path) const;
    QString write(const QString& application, File& file);
    void flushSoon();

    QString folder_;
    mutable std::map<QString, File> files_;
    // QSettings keeps what it read of a file for the whole process and trusts it while
    // the file's size and time look the same, which they may after the store rewrote
    // it; a private copy of the file is always read afresh.
    mutable std::unique_ptr<QTemporaryDir> copies_;
    mutable int copiesMade_ = 0;
    bool flushQueued_ = false;
    QObject queue_;   // ends a queued flush with the store
};
