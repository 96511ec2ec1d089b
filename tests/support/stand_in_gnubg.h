#pragma once
// The compiled stand-in gnubg (stand_in_gnubg/stand_in_gnubg.cpp) as an engine program:
// a /bin/sh wrapper in the folder that starts it with its way of answering ("silent",
// "spin", "stream", "late 1200", "answers FILE"); with starts, every start adds a line
// to that file.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline QString standInGnubg(const QTemporaryDir& dir, const QString& how, const QString& starts = {})
{
    const QString path = dir.filePath(QStringLiteral("stand-in-gnubg"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    const QString startsArgument = starts.isEmpty() ? QString() : QStringLiteral("--starts '%1' ").arg(starts);
    f.write(QStringLiteral("#!/bin/sh\nexec '%1' %2%3 \"$@\"\n")
                .arg(QStringLiteral(BRENVOKE_STAND_IN_GNUBG), startsArgument, how)
                .toLocal8Bit());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}
