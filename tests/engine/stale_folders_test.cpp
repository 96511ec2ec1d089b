// The clean-up of engine folders that ended clients left in the temporary folder: it
// removes only real folders of this user, directly there, named for a client that no
// longer runs, and never follows a link, whoever put it there.
#include "engine/gnubg_process.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The id of a process that ran and has ended.
qint64 endedProcessId()
{
    QProcess p;
    p.start(QStringLiteral("/bin/true"), {});
    if (!p.waitForStarted(10000))
        return 0;
    const qint64 pid = p.processId();
    p.waitForFinished(10000);
    return pid;
}

bool writeFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("keep") == 4;
}

// A folder elsewhere that a link may point at: its file must survive.
struct Elsewhere {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("precious.txt"));
    Elsewhere() { EXPECT_TRUE(writeFile(file)); }
};

struct Entry {
    const char* what;
    // Makes the entry under root and gives its name; a folder elsewhere is at hand.
    std::function<QString(const QString& root, qint64 ended, const Elsewhere& elsewhere)> make;
    bool removed;
};

QString folder(const QString& root, const QString& name)
{
    EXPECT_TRUE(QDir(root).mkdir(name));
    EXPECT_TRUE(writeFile(QDir(root).filePath(name + QStringLiteral("/engine.log"))));
    return name;
}

QString named(qint64 pid, const char* suffix = "-a1B2c3")
{
    return QStringLiteral("brenvoke-gnubg-%1%2").arg(pid).arg(QLatin1String(suffix));
}

} // namespace

TEST(StaleEngineFolders, OnlyOurOwnRealFoldersOfEndedClientsGoAndNoLinkIsFollowed)
{
    const qint64 ended = endedProcessId();
    ASSERT_GT(ended, 0);
    const Entry entries[] = {
        {"a folder of an ended client", [](const QString& root, qint64 pid, const Elsewhere&) { return folder(root, named(pid)); },
         true},
        {"a folder of a running client",
         [](const QString& root, qint64, const Elsewhere&) { return folder(root, named(::getppid())); }, false},
        {"this client's own folder",
         [](const QString& root, qint64, const Elsewhere&) {
             return folder(root, named(QCoreApplication::applicationPid()));
         },
         false},
        {"a link of our name to a folder elsewhere",
         [](const QString& root, qint64 pid, const Elsewhere& elsewhere) {
             const QString name = named(pid, "-link");
             EXPECT_TRUE(QFile::link(elsewhere.dir.path(), QDir(root).filePath(name)));
             return name;
         },
         false},
        {"a folder of an ended client holding a link to a folder elsewhere",
         [](const QString& root, qint64 pid, const Elsewhere& elsewhere) {
             const QString name = folder(root, named(pid, "-inner"));
             EXPECT_TRUE(QFile::link(elsewhere.dir.path(), QDir(root).filePath(name + QStringLiteral("/HOME"))));
             return name;
         },
         true},
        {"a file of our name",
         [](const QString& root, qint64 pid, const Elsewhere&) {
             const QString name = named(pid, "-file");
             EXPECT_TRUE(writeFile(QDir(root).filePath(name)));
             return name;
         },
         false},
        {"a name whose process id is no number",
         [](const QString& root, qint64 pid, const Elsewhere&) { return folder(root, named(pid, "x-a1B2c3")); }, false},
        {"a name without the random part",
         [](const QString& root, qint64 pid, const Elsewhere&) { return folder(root, named(pid, "")); }, false},
        {"a process id past any process's",
         [](const QString& root, qint64, const Elsewhere&) { return folder(root, named(4294967297LL)); }, false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.what);
        QTemporaryDir root;
        Elsewhere elsewhere;
        const QString name = e.make(root.path(), ended, elsewhere);
        const QString path = QDir(root.path()).filePath(name);
        removeStaleEngineFolders(root.path());
        EXPECT_EQ(!QFileInfo(path).isSymLink() && !QFileInfo::exists(path), e.removed);
        EXPECT_TRUE(QFileInfo::exists(elsewhere.file)) << "what a link points at is never touched";
    }
}

// A folder of an ended client that belongs to another user stays; only root can make
// one to try it.
TEST(StaleEngineFolders, AnotherUsersFolderStays)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    QTemporaryDir root;
    const QString name = named(endedProcessId());
    ASSERT_TRUE(QDir(root.path()).mkdir(name));
    const QString path = QDir(root.path()).filePath(name);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    removeStaleEngineFolders(root.path());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// In a folder where others may write and remove what is not theirs, an entry could be
// swapped for a link between the look and the removal: nothing is removed there.
TEST(StaleEngineFolders, NothingIsRemovedWhereOthersMayReplaceTheEntries)
{
    const struct {
        mode_t mode;
        bool removed;
    } cases[] = {{0700, true}, {0777, false}, {0770, false}, {01777, true}};
    const qint64 ended = endedProcessId();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QTemporaryDir root;
        const QString path = QDir(root.path()).filePath(folder(root.path(), named(ended)));
        ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), c.mode), 0);
        removeStaleEngineFolders(root.path());
        EXPECT_EQ(!QFileInfo::exists(path), c.removed);
    }
}
