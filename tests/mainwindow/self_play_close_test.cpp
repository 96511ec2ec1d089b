// Closing the window during a "gnubg vs gnubg" match ends the whole program, and its
// gnubg children with it, within seconds: whether the match waits in a pause or on an
// engine that no longer answers.
#include "engine/gnubg_process.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
}

bool allEndWithin(const QStringList& pids, int ms)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString& pid : pids) {
        while (running(pid.toLongLong())) {
            if (clock.elapsed() > ms)
                return false;
            QThread::msleep(20);
        }
    }
    return true;
}

// The next line the client prints, within the time.
QString nextLine(QProcess& client, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!client.canReadLine() && clock.elapsed() < ms)
        client.waitForReadyRead(100);
    return QString::fromLatin1(client.readLine()).trimmed();
}

TEST(ClosingDuringSelfPlay, EndsTheProgramAndItsEnginesWithinSeconds)
{
    if (!QFileInfo(defaultEngineProgram).isExecutable())
        GTEST_SKIP() << "no " << defaultEngineProgram.toStdString();
    for (const char* waitingIn : {"pause", "engine"}) {
        SCOPED_TRACE(waitingIn);
        QProcess client;
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        client.start(QStringLiteral(BRENVOKE_SELFPLAY_CLOSER), {QString::fromLatin1(waitingIn)});
        ASSERT_TRUE(client.waitForStarted(10000));
        const QString engines = nextLine(client, 60000);
        ASSERT_TRUE(engines.startsWith(QLatin1String("engines "))) << engines.toStdString();
        const QStringList pids = engines.mid(8).split(u' ', Qt::SkipEmptyParts);
        ASSERT_FALSE(pids.isEmpty());
        ASSERT_EQ(nextLine(client, 30000), QStringLiteral("closing"));
        QElapsedTimer clock;
        clock.start();

        const bool ended = client.waitForFinished(10000);
        if (!ended) {
            client.kill();
            client.waitForFinished(5000);
        }
        ASSERT_TRUE(ended) << "the program still ran 10 s after its window closed";
        EXPECT_LT(clock.elapsed(), 6000);
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 0);
        EXPECT_EQ(nextLine(client, 1000), QStringLiteral("ended"));
        EXPECT_TRUE(allEndWithin(pids, 3000)) << "gnubg outlived the program: " << pids.join(u' ').toStdString();
    }
}

} // namespace
