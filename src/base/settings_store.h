#pragma once
#include <QString>

// The application names under which settings are stored: this program's, and the
// former application's, whose login is carried over on the first run.
inline const QString kApplicationName = QStringLiteral("brenvoke");
inline const QString kFormerApplicationName = QStringLiteral("Dravik");

// The per-user settings store: application, section, key, text value. A key that was
// never written reads as the default the caller passes; a key written as empty text
// reads as empty text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString get(const QString& application, const QString& section, const QString& key,
                        const QString& defaultValue = QString()) const = 0;
    // False when the value could not be written to its file; it is kept, and goes
    // with the next write.
    virtual bool save(const QString& application, const QString& section, const QString& key,
                      const QString& value) = 0;
    // Writes every value not written yet. Returns why a file could not be written,
    // naming it (one line a file), empty when all are written. A store that keeps
    // nothing on disk has nothing to write.
    virtual QString flush() { return QString(); }
};
