#include "updater/update_manifest.h"
#include "updater/release_version.h"
#include <QMap>
#include <QRegularExpression>

std::variant<UpdateManifest, QString> parseUpdateManifest(QByteArrayView text)
{
    if (text.size() > kManifestMaxBytes)
        return QStringLiteral("The update description is too long.");
    QMap<QString, QString> fields;
    for (const QByteArray& rawLine : text.toByteArray().split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return QStringLiteral("The update description has a line without a key: ") + line;
        const QString key = line.left(equals);
        if (fields.contains(key))
            return QStringLiteral("The update description names %1 twice.").arg(key);
        fields.insert(key, line.mid(equals + 1));
    }
    for (const char* key : {"version", "file", "size", "sha256"})
        if (!fields.contains(QLatin1String(key)))
            return QStringLiteral("The update description has no %1.").arg(QLatin1String(key));

    UpdateManifest manifest;
    manifest.version = fields.value(QStringLiteral("version"));
    if (!isVersion(manifest.version))
        return QStringLiteral("The update description gives no usable version number: ") + manifest.version;
    manifest.file = fields.value(QStringLiteral("file"));
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    if (!plainName.match(manifest.file).hasMatch())
        return QStringLiteral("The update description names no plain file: ") + manifest.file;
    bool number = false;
    manifest.size = fields.value(QStringLiteral("size")).toLongLong(&number);
    if (!number || manifest.size <= 0 || manifest.size > kProgramMaxBytes)
        return QStringLiteral("The update description gives no usable size: ") + fields.value(QStringLiteral("size"));
    const QString hash = fields.value(QStringLiteral("sha256"));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (!hex.match(hash).hasMatch())
        return QStringLiteral("The update description gives no SHA-256 hash.");
    manifest.sha256 = QByteArray::fromHex(hash.toLatin1());
    return manifest;
}
