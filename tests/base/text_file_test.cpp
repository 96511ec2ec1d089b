#include "base/text_file.h"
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

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(ReplaceFile, WritesTheBytesWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("friends.txt");
    writeFile(path, "alice\r\n");

    EXPECT_EQ(replaceFile(path, "alice\r\nbob\r\n"), "");
    EXPECT_EQ(readFile(path), "alice\r\nbob\r\n");
}

// The disk fills while the new copy is written: all of it, or after a few bytes.
TEST(ReplaceFile, AWriteThatDoesNotReachTheDiskLeavesTheOldFileAndSaysWhy)
{
    struct Case {
        const char* what;
        rlim_t room;
    };
    const Case cases[] = {{"no room at all", 0}, {"room for a few bytes", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = folder.filePath("friends.txt");
        writeFile(path, "alice\r\n");

        QString failure;
        {
            const FileSizeLimit full(c.room);
            failure = replaceFile(path, "alice\r\nbob\r\n");
        }

        EXPECT_EQ(failure, "Cannot save " + QDir::toNativeSeparators(path) + ": File too large");
        EXPECT_EQ(readFile(path), "alice\r\n");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"friends.txt"});
    }
}

TEST(ReplaceFile, AFolderThatCannotHoldTheFileIsNamed)
{
    QTemporaryDir folder;
    writeFile(folder.filePath("data"), "a file, not a folder");
    const QString path = folder.filePath("data/friends.txt");

    const QString failure = replaceFile(path, "bob\r\n");

    EXPECT_TRUE(failure.startsWith("Cannot save " + QDir::toNativeSeparators(path) + ": ")) << failure.toStdString();
    EXPECT_GT(failure.size(), ("Cannot save " + path + ": ").size());
    EXPECT_EQ(readFile(folder.filePath("data")), "a file, not a folder");
}

} // namespace
