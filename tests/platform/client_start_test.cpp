// What the client does for itself at start: its lock, with words for the player when
// another client holds it, and no core dump that could hold the password.
#include "platform/client_lock.h"
#include "platform/core_dumps.h"
#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(ClientLock, ASecondClientIsToldThatTheFirstRunsAndByWhichProcess)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString path = QDir(runtime.path()).filePath("brenvoke.lock");
    QLockFile first(path);
    EXPECT_EQ(takeClientLock(first), QString());

    QLockFile second(path);
    const QString told = takeClientLock(second);
    EXPECT_EQ(told, QStringLiteral("Brenvoke is already running for you (process %1). This window works on beside "
                                   "it; the two share your settings, lists and logs, and the settings of the one "
                                   "closed last are kept.")
                        .arg(QCoreApplication::applicationPid()));

    // Once the first has ended, the next client takes the lock without a word.
    first.unlock();
    QLockFile third(path);
    EXPECT_EQ(takeClientLock(third), QString());
}

TEST(ClientLock, ALockFileThatCannotBeMadeIsNamed)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString path = QDir(runtime.path()).filePath("gone/brenvoke.lock");
    QLockFile lock(path);
    const QString told = takeClientLock(lock);
    EXPECT_TRUE(told.startsWith("Brenvoke cannot make its lock file " + QDir::toNativeSeparators(path) + ": "))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith("It works on, but an update started now would not wait for it to close."))
        << told.toStdString();
}

// In a child process, so the test process keeps its own settings.
TEST(CoreDumps, TheProcessWritesNoCoreAndCannotBeDumped)
{
    ASSERT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1) << "the test process starts dumpable";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool done = keepMemoryOutOfCoreDumps();
        rlimit limit{};
        getrlimit(RLIMIT_CORE, &limit);
        const bool noCore = limit.rlim_cur == 0 && limit.rlim_max == 0;
        const bool notDumpable = prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0;
        _exit(done && noCore && notDumpable ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
