#include "base/log_files.h"
#include "support/file_size_limit.h"
#include "support/qt_print.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

}

TEST(WatchedLog, TakesTheFirstFreeNumber)
{
    QTemporaryDir log;
    touch(log.filePath("watched1.log"));
    touch(log.filePath("watched3.log"));

    const auto written = writeWatchedLog(log.path(), {"board:You:bob:1", "bob moves 24-18 13-11"});

    EXPECT_EQ(written.error, "");
    EXPECT_EQ(written.path, log.filePath("watched2.log"));
    EXPECT_EQ(readFile(written.path), "board:You:bob:1\r\nbob moves 24-18 13-11\r\n");
}

TEST(WatchedLog, NoLinesNoFile)
{
    QTemporaryDir log;
    EXPECT_EQ(writeWatchedLog(log.path(), {}).path, "");
    EXPECT_TRUE(QDir(log.path()).isEmpty());
}

TEST(WatchedLog, AMissingFolderIsReported)
{
    QTemporaryDir root;
    const auto written = writeWatchedLog(root.filePath("gone"), {"a line"});
    EXPECT_EQ(written.path, "");
    EXPECT_NE(written.error, "");
}

TEST(OopsLog, ASecondRescueKeepsTheFirst)
{
    QTemporaryDir log;
    const QDateTime first(QDate(2026, 12, 15), QTime(20, 0));
    const QDateTime second(QDate(2026, 12, 15), QTime(21, 30));

    EXPECT_EQ(rescueToOopsLog(log.path(), {"first match"}, first).error, "");
    EXPECT_EQ(rescueToOopsLog(log.path(), {"second match", "its last line"}, second).error, "");

    EXPECT_EQ(readFile(log.filePath("oops.log")),
              "----- rescued 2026-12-15T20:00:00 -----\r\nfirst match\r\n"
              "----- rescued 2026-12-15T21:30:00 -----\r\nsecond match\r\nits last line\r\n");
}

TEST(OopsLog, ARescueTheDiskHasNoRoomForLeavesTheEarlierOnesWhole)
{
    QTemporaryDir log;
    const QDateTime when(QDate(2026, 12, 15), QTime(20, 0));
    ASSERT_EQ(rescueToOopsLog(log.path(), {"first match"}, when).error, "");
    const QByteArray before = readFile(log.filePath("oops.log"));

    LogWrite written;
    {
        // Room for the start of the new rescue only.
        const FileSizeLimit full(before.size() + 10);
        written = rescueToOopsLog(log.path(), {"second match"}, when);
    }

    EXPECT_EQ(written.path, "");
    EXPECT_EQ(written.error, "Cannot save " + QDir::toNativeSeparators(log.filePath("oops.log")) + ": File too large");
    EXPECT_EQ(readFile(log.filePath("oops.log")), before);
}

TEST(OopsLog, AMissingFolderIsReported)
{
    QTemporaryDir root;
    const auto written = rescueToOopsLog(root.filePath("gone"), {"a line"}, QDateTime::currentDateTime());
    EXPECT_EQ(written.path, "");
    EXPECT_NE(written.error, "");
}
