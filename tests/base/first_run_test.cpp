#include "base/first_run.h"
#include "fake_stores.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct FirstRun : ::testing::Test {
    QTemporaryDir root;
    QString documents = root.filePath("Documents");
    QString program = root.filePath("program");
    FakeSettingsStore store;
    FakeSecretStore secrets;

    void SetUp() override
    {
        QDir().mkpath(documents);
        QDir().mkpath(program);
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString data(const QString& name) const { return documents + "/brenvoke/" + name; }
    FirstRunResult run() { return firstRunSetup(documents, program, store, secrets); }
    void formerLogin(const char* user, const char* password, const char* remember)
    {
        store.save("Dravik", "Preferences", "username", user);
        store.save("Dravik", "Preferences", "password", password);
        store.save("Dravik", "Preferences", "remember", remember);
    }
    QString ours(const char* key) const { return store.get("brenvoke", "Preferences", key, "<missing>"); }
};

}

TEST_F(FirstRun, MakesTheFoldersAndCopiesOnlyListFilesThatHoldSomething)
{
    writeFile(program + "/friends.txt", "");          // empty counts as missing
    writeFile(program + "/shouts.txt", "hello all\r\n");
    writeFile(program + "/kibitz.txt", "from the program\r\n");
    writeFile(documents + "/dravik/kibitz.txt", "from the former application\r\n");

    const auto result = run();

    EXPECT_TRUE(result.ran);
    EXPECT_TRUE(QFileInfo(data("log")).isDir());
    EXPECT_TRUE(QFileInfo(data("jf_mat")).isDir());
    EXPECT_FALSE(QFile::exists(data("friends.txt")));
    EXPECT_EQ(readFile(data("shouts.txt")), "hello all\r\n");
    EXPECT_EQ(readFile(data("kibitz.txt")), "from the former application\r\n");
    EXPECT_FALSE(store.contains("brenvoke", "Preferences", "username"));
}

TEST_F(FirstRun, AnExistingDataFolderMeansItRanBefore)
{
    QDir().mkpath(data(""));
    writeFile(program + "/shouts.txt", "hello all\r\n");
    formerLogin("alice", "secret", "True");

    EXPECT_FALSE(run().ran);

    EXPECT_FALSE(QFile::exists(data("shouts.txt")));
    EXPECT_FALSE(QFile::exists(data("log")));
    EXPECT_FALSE(store.contains("brenvoke", "Preferences", "username"));
    EXPECT_TRUE(secrets.secrets.isEmpty());
}

TEST_F(FirstRun, CarriesTheFormerLoginOverWithTheUsersOwnChoice)
{
    struct Case {
        const char* name;
        const char* user;
        const char* remember;
        bool keyring;
        const char* expectedUser;
        const char* expectedRemember;
        bool passwordKept;
        bool notice;
        const char* formerPassword;   // what the former application's settings keep
    };
    const Case cases[] = {
        {"no name, nothing carried", "", "True", true, "<missing>", "<missing>", false, false, "secret"},
        // Found by trying it: the clear copy stayed in the former settings after the move.
        {"remembered", "alice", "True", true, "alice", "True", true, false, ""},
        {"not remembered", "alice", "False", true, "alice", "False", false, false, "secret"},
        {"remembered, no keyring", "alice", "True", false, "alice", "True", false, true, "secret"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(data("")).removeRecursively();
        store.values.clear();
        secrets.secrets.clear();
        secrets.available = c.keyring;
        formerLogin(c.user, "secret", c.remember);

        const auto result = run();

        EXPECT_TRUE(result.ran);
        EXPECT_EQ(ours("username"), c.expectedUser);
        EXPECT_EQ(ours("remember"), c.expectedRemember);
        // The clear password never goes into the settings file.
        EXPECT_FALSE(store.contains("brenvoke", "Preferences", "password"));
        EXPECT_EQ(secrets.secrets.value("alice") == "secret", c.passwordKept);
        EXPECT_EQ(!result.notice.isEmpty(), c.notice);
        EXPECT_EQ(store.get("Dravik", "Preferences", "password", "<missing>"), c.formerPassword);
    }
}
