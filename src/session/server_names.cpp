/*
 * Turns names the server sends into file paths under a folder, refusing with an empty text any
 * name that is not plain ASCII letters, digits, "_" or "-", and any path that would not stay
 * inside the folder.
 */
#include "session/server_names.h"

#include <QDir>

namespace {
constexpr QStringView kWavSuffix = u".wav";

// Code units are compared with ASCII ranges, so accented letters are refused.
bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
}
} // namespace

bool isServerName(QStringView name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (!isNameChar(c))
            return false;
    }
    return true;
}

QString serverNamedFile(const QString& folder, QStringView name, QStringView suffix)
{
    if (!isServerName(name) || folder.isEmpty())
        return QString();
    const QString base = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + name.toString() + suffix.toString());
    if (!path.startsWith(base + QLatin1Char('/')))
        return QString();
    return path;
}

QString serverNamedSound(const QString& folder, QStringView fileName)
{
    if (!fileName.endsWith(kWavSuffix))
        return QString();
    // "bell.wav" is checked as "bell" and gets ".wav" back; a bare ".wav" leaves an empty name and
    // is refused.
    return serverNamedFile(folder, fileName.chopped(kWavSuffix.size()), kWavSuffix);
}
