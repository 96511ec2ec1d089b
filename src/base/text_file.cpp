#include "base/text_file.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>

QByteArray crlfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

QString cannotSave(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot save ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

QString cannotRead(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot read ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

QString replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotSave(path, file.errorString());
    if (file.write(bytes) != bytes.size())
        return cannotSave(path, file.errorString());
    return commitSaveFile(file);
}

QString appendLines(const QString& path, const QStringList& lines)
{
    QByteArray text;
    if (QFile old(path); old.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            return cannotSave(path, old.errorString());
        text = old.readAll();
        if (old.error() != QFileDevice::NoError)
            return cannotSave(path, old.errorString());
    }
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += "\r\n";
    return replaceFile(path, text + crlfLines(lines));
}

QString commitSaveFile(QSaveFile& file)
{
    // commit() writes out what is still buffered while it closes the file, and a write
    // failing there does not stop it from putting the incomplete file in place: a full
    // disk turned files into empty ones. So everything is written out first. A short
    // write says only "Unknown error" and keeps the rest buffered; the second try
    // writes the rest, or fails at once with the system's reason.
    if (!file.flush() && !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return cannotSave(file.fileName(), reason);
    }
    if (!file.commit())
        return cannotSave(file.fileName(), file.errorString());
    return QString();
}
