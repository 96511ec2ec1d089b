#include "upgrade_fixture.h"
#include "updater/run_updater.h"
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTimer>

namespace {

// The test build of the updater program, run as users run it: from the program folder,
// without arguments, against the test site.
class UpdateProgramTest : public UpgradeFixture {
protected:
    struct Run {
        int exitCode = -1;
        QString output;
    };
    Run runProgram() { return runProgram(site_.address() + "/updates/"); }
    Run runProgram(const QString& updatesFolder)
    {
        const QString updater = QDir(folder_).filePath("update");
        EXPECT_TRUE(QFile::copy(QStringLiteral(BRENVOKE_UPDATE_TEST_BUILD), updater));
        QFile ca(QDir(runtimeFolder_.path()).filePath("site.pem"));
        EXPECT_TRUE(ca.open(QIODevice::WriteOnly));
        ca.write(certificate_.certificatePem);
        ca.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BRENVOKE_TEST_UPDATE_FOLDER", updatesFolder);
        env.insert("BRENVOKE_TEST_UPDATE_KEY", QString::fromLatin1(maker_.publicKey().toHex()));
        env.insert("BRENVOKE_TEST_UPDATE_CA", ca.fileName());
        env.insert("XDG_RUNTIME_DIR", runtimeFolder_.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The site answers from this process's event loop, so the wait runs it.
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        process.start(updater, {});
        loop.exec();
        EXPECT_EQ(process.state(), QProcess::NotRunning);
        return Run{process.exitCode(), QString::fromUtf8(process.readAll())};
    }
    // A client that leaves a mark in its folder when it starts.
    static inline const QByteArray kMarkingClient = "#!/bin/sh\necho started > \"$(dirname \"$0\")/started.txt\"\n";
    void installMarkingClient()
    {
        writeFile("brenvoke", kMarkingClient);
        QFile::setPermissions(QDir(folder_).filePath("brenvoke"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool clientStarted() { return waitUntil([&] { return contentOf("started.txt") == "started\n"; }); }
};

TEST_F(UpdateProgramTest, ReplacesTheClientAndStartsTheNewOne)
{
    publishRelease(kMarkingClient, updaterVersion().toLatin1() + ".1");
    const Run run = runProgram();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("message [Success!!] The new version of brenvoke has been download."))
        << run.output.toStdString();
    EXPECT_EQ(contentOf("brenvoke"), kMarkingClient);
    EXPECT_EQ(contentOf("oldbrenvoke"), kOldProgram);
    EXPECT_TRUE(runnable("brenvoke"));
    EXPECT_TRUE(clientStarted());
}

// The client ended for the update; whatever the update met, the user gets it back.
TEST_F(UpdateProgramTest, AFailedUpdateStartsTheClientAgainAndSaysWhy)
{
    installMarkingClient();
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QString closedSite = QStringLiteral("https://127.0.0.1:%1/updates/").arg(probe.serverPort());
    probe.close();
    SigningKey stranger;
    publish(manifestFor(kNewProgram), stranger.sign(manifestFor(kNewProgram)), kNewProgram);
    const struct {
        const char* what;
        QString updatesFolder;
        int exitCode;
        const char* reason;
    } cases[] = {
        {"no site to reach", closedSite, 2, "Nothing was downloaded: the update site cannot be reached ("},
        {"a release signed by another", site_.address() + "/updates/", 1, "not signed by the maker"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(QDir(folder_).filePath("started.txt"));
        QFile::remove(QDir(folder_).filePath("update"));
        const Run run = runProgram(c.updatesFolder);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("message [] The upgrade has failed or was cancelled")) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(c.reason)) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("Brenvoke is started again as it was.")) << run.output.toStdString();
        EXPECT_TRUE(clientStarted());
        EXPECT_EQ(contentOf("brenvoke"), kMarkingClient);
        EXPECT_EQ(folderFiles(), QStringList({"brenvoke", "started.txt", "update"}));
    }
}

TEST_F(UpdateProgramTest, RefusesTheVersionItCameWith)
{
    publishRelease(kNewProgram, updaterVersion().toLatin1());
    const Run run = runProgram();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains("which is not newer than the installed version " + updaterVersion() + "."))
        << run.output.toStdString();
    EXPECT_EQ(contentOf("brenvoke"), kOldProgram);
    EXPECT_EQ(folderFiles(), QStringList({"brenvoke", "update"}));
}

} // namespace
