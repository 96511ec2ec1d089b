#pragma once
// GNU Backgammon as the outside judge of the files the records write: it runs the real
// program in text mode on a script, with a private home folder and the C locale, and
// returns all it printed.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

inline QString runGnubg(const QStringList& commands)
{
    QTemporaryDir home;
    const QString script = home.filePath("script.txt");
    {
        QFile f(script);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((commands.join('\n') + '\n').toUtf8());
    }
    QProcess gnubg;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("LC_ALL", "C");
    gnubg.setProcessEnvironment(env);
    gnubg.setProcessChannelMode(QProcess::MergedChannels);
    gnubg.start("/usr/games/gnubg", {"-t", "-q", "-c", script});
    EXPECT_TRUE(gnubg.waitForFinished(60000)) << "gnubg did not finish";
    return QString::fromLocal8Bit(gnubg.readAll());
}

// What gnubg prints that a well-formed file never gives.
inline bool gnubgWarned(const QString& output)
{
    for (const char* sign : {"rror", "arning", "llegal", "doesn't", "nknown", "not found", "Unexpected"})
        if (output.contains(QLatin1String(sign)))
            return true;
    return false;
}
