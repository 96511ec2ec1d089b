#include "support/fake_web_access.h"
#include "upgrade_fixture.h"
#include "updater/update_texts.h"
#include <QLockFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <unistd.h>

namespace {

class UpgradeTest : public UpgradeFixture {
protected:
    // The program is as it was and no download is left behind.
    void expectUnchanged(const QStringList& files = {"brenvoke"})
    {
        EXPECT_EQ(contentOf("brenvoke"), kOldProgram);
        EXPECT_TRUE(runnable("brenvoke"));
        EXPECT_EQ(folderFiles(), files);
    }
    // The client, which had ended for the update, runs again as it was, and the
    // failure says so.
    void expectClientStartedAgain()
    {
        EXPECT_EQ(starter_.started(), QStringList{QDir(folder_).filePath("brenvoke")});
        ASSERT_FALSE(reporter_.entries().isEmpty());
        EXPECT_TRUE(reporter_.entries().first().text.endsWith("\n\nBrenvoke is started again as it was."))
            << reporter_.entries().first().text.toStdString();
    }
    void expectFailureShown(const QString& reasonPart)
    {
        ASSERT_EQ(reporter_.entries().size(), 1);
        const QString text = reporter_.entries().first().text;
        EXPECT_TRUE(text.startsWith(kUpdateFailureText)) << text.toStdString();
        EXPECT_TRUE(text.contains(reasonPart, Qt::CaseInsensitive)) << text.toStdString();
    }
    QPushButton* cancelButton(Upgrade& upgrade)
    {
        return upgrade.progressDialog() ? upgrade.progressDialog()->findChild<QPushButton*>() : nullptr;
    }
};

TEST_F(UpgradeTest, PutsTheNewProgramInPlaceKeepsTheOldOneAndStartsIt)
{
    publishRelease(kNewProgram);
    EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Updated);
    EXPECT_EQ(contentOf("brenvoke"), kNewProgram);
    EXPECT_TRUE(runnable("brenvoke"));
    EXPECT_EQ(contentOf("oldbrenvoke"), kOldProgram);
    EXPECT_EQ(folderFiles(), QStringList({"brenvoke", "brenvoke.manifest", "oldbrenvoke"}));
    EXPECT_EQ(contentOf("brenvoke.manifest"), manifestFor(kNewProgram));
    ASSERT_EQ(reporter_.entries().size(), 1);
    EXPECT_EQ(reporter_.entries().first().text, kUpdateSuccessText);
    EXPECT_EQ(reporter_.entries().first().title, "Success!!");
    EXPECT_EQ(starter_.started(), QStringList{QDir(folder_).filePath("brenvoke")});
    EXPECT_EQ(site_.requests(), QList<QByteArray>({"GET /updates/brenvoke.manifest",
                                                   "GET /updates/brenvoke.manifest.sig", "GET /updates/brenvoke"}));
}

TEST_F(UpgradeTest, AnEmptyPreviousVersionIsReplacedLikeAnyOther)
{
    writeFile("oldbrenvoke", "");
    publishRelease(kNewProgram);
    EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Updated);
    EXPECT_EQ(contentOf("oldbrenvoke"), kOldProgram);
    EXPECT_EQ(contentOf("brenvoke"), kNewProgram);
}

TEST_F(UpgradeTest, AWrongDownloadLeavesTheProgramAsItWas)
{
    SigningKey stranger;
    const QByteArray manifest = manifestFor(kNewProgram);
    const struct {
        const char* what;
        QByteArray manifest;
        QByteArray signature;
        QByteArray body;
        const char* reason;
    } cases[] = {
        {"signed by someone else", manifest, stranger.sign(manifest), kNewProgram, "not signed"},
        {"signature of another text", manifest, maker_.sign(manifest + "\n"), kNewProgram, "not signed"},
        {"no signature", manifest, "", kNewProgram, "not signed"},
        {"hash of another program", manifestFor(kNewProgram + "x", kNewProgram.size()),
         maker_.sign(manifestFor(kNewProgram + "x", kNewProgram.size())), kNewProgram, "SHA-256"},
        {"truncated", manifest, maker_.sign(manifest), kNewProgram.left(1000), "1000 bytes instead of"},
        {"oversized", manifest, maker_.sign(manifest), kNewProgram + "more", "larger than"},
        {"a path for a file name", "version=2\nfile=../brenvoke\nsize=10\nsha256=" + QByteArray(64, 'a'),
         maker_.sign("version=2\nfile=../brenvoke\nsize=10\nsha256=" + QByteArray(64, 'a')), kNewProgram,
         "no plain file"},
        {"a version that is no number", manifestFor(kNewProgram, -1, "2.2.0-beta"),
         maker_.sign(manifestFor(kNewProgram, -1, "2.2.0-beta")), kNewProgram, "no usable version number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reporter_.clear();
        starter_ = RecordingProgramStarter();
        publish(c.manifest, c.signature, c.body);
        EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Failed);
        expectFailureShown(QString::fromLatin1(c.reason));
        expectUnchanged();
        expectClientStartedAgain();
    }
}

// A signed release is signed for ever: served again later, an old one would bring its
// faults back. Only a newer release than the installed one is taken.
TEST_F(UpgradeTest, RefusesASignedReleaseThatIsNotNewer)
{
    const struct {
        QByteArray version;
    } cases[] = {{"0.0.1"}, {"0.9.99"}, {"1.0.0"}, {"1.0"}, {"1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        reporter_.clear();
        starter_ = RecordingProgramStarter();
        publishRelease(kNewProgram, c.version);
        const qsizetype asked = site_.requests().size();
        EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Failed);
        expectFailureShown("The site offers version " + c.version + ", which is not newer than the installed version " +
                           kBuildVersion + ". Nothing was changed.");
        expectUnchanged();
        expectClientStartedAgain();
        // Only the manifest and its signature were fetched, never the program.
        EXPECT_EQ(site_.requests().mid(asked), QList<QByteArray>({"GET /updates/brenvoke.manifest",
                                                                  "GET /updates/brenvoke.manifest.sig"}));
    }
}

TEST_F(UpgradeTest, TakesANewerReleaseWhoseNumbersAreLonger)
{
    const QByteArray program = "#!/bin/sh\necho 1.0.10\n";
    publishRelease(program, "1.0.10");
    EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Updated);
    EXPECT_EQ(contentOf("brenvoke"), program);
}

// After an update the installed client is newer than the updater that put it in place.
TEST_F(UpgradeTest, RefusesAReleaseNotNewerThanTheOneTheLastUpdateInstalled)
{
    publishRelease(kNewProgram, "2.2.0");
    ASSERT_EQ(runUpgrade(), Upgrade::Outcome::Updated);
    const QByteArray older = "#!/bin/sh\necho 1.5.0\n";
    for (const QByteArray version : {"1.5.0", "2.2.0"}) {
        SCOPED_TRACE(version.toStdString());
        reporter_.clear();
        publishRelease(older, version);
        EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Failed);
        expectFailureShown("which is not newer than the installed version 2.2.0");
        EXPECT_EQ(contentOf("brenvoke"), kNewProgram);
        EXPECT_EQ(contentOf("oldbrenvoke"), kOldProgram);
    }
    reporter_.clear();
    publishRelease(older, "2.3");
    EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Updated);
    EXPECT_EQ(contentOf("brenvoke"), older);
    EXPECT_EQ(contentOf("oldbrenvoke"), kNewProgram);
}

// The kept manifest says nothing of a program that is no longer the one it describes.
TEST_F(UpgradeTest, AProgramPutInPlaceByHandHasTheUpdatersVersion)
{
    publishRelease(kNewProgram, "2.2.0");
    ASSERT_EQ(runUpgrade(), Upgrade::Outcome::Updated);
    writeFile("brenvoke", kOldProgram);
    const QByteArray release = "#!/bin/sh\necho 1.5.0\n";
    publishRelease(release, "1.5.0");
    EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Updated);
    EXPECT_EQ(contentOf("brenvoke"), release);
}

TEST_F(UpgradeTest, AKeptPreviousVersionSurvivesAFailedUpdate)
{
    writeFile("oldbrenvoke", "the version before");
    publish(manifestFor(kNewProgram), maker_.sign(manifestFor(kNewProgram)), kNewProgram.left(10));
    EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Failed);
    expectUnchanged({"brenvoke", "oldbrenvoke"});
    EXPECT_EQ(contentOf("oldbrenvoke"), "the version before");
    expectClientStartedAgain();
}

// The client has ended for the update when the updater finds no site: the user must
// not be left without his client, nor without a word.
TEST_F(UpgradeTest, ASiteThatCannotBeReachedStartsTheClientAgainAndSaysWhy)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 closedPort = probe.serverPort();
    probe.close();
    UpgradeSetup unanswered = setup();
    unanswered.updatesFolder = QStringLiteral("https://127.0.0.1:%1/updates/").arg(closedPort);
    FakeWebAccess offline;
    offline.setOnline(false);
    const struct {
        const char* what;
        UpgradeSetup setup;
        WebAccess& web;
    } cases[] = {
        {"no network", setup(), offline},
        {"nothing listens at the site", unanswered, web_},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reporter_.clear();
        starter_ = RecordingProgramStarter();
        auto client = std::make_unique<QLockFile>(QDir(runtimeFolder_.path()).filePath("brenvoke.lock"));
        ASSERT_TRUE(client->tryLock(0));
        const auto outcome = runUpgradeOn(c.setup, c.web, [&](Upgrade& upgrade) {
            ASSERT_TRUE(waitUntil([&] { return upgrade.progressDialog() != nullptr; }));
            EXPECT_TRUE(starter_.started().isEmpty()) << "not while the client runs";
            client.reset();  // the client ends
        });
        EXPECT_EQ(outcome, Upgrade::Outcome::Unreachable);
        expectFailureShown("Nothing was downloaded: the update site cannot be reached (");
        expectClientStartedAgain();
        expectUnchanged();
    }
    EXPECT_TRUE(site_.requests().isEmpty());
}

TEST_F(UpgradeTest, AClientThatCannotBeStartedAgainIsReported)
{
    FakeWebAccess offline;
    offline.setOnline(false);
    starter_.failWith("Permission denied");
    EXPECT_EQ(runUpgradeOn(setup(), offline), Upgrade::Outcome::Unreachable);
    EXPECT_EQ(reporter_.texts().value(1), "Brenvoke could not be started again: Permission denied");
    expectUnchanged();
}

TEST_F(UpgradeTest, CancelInTheProgressDialogStopsTheDownload)
{
    publish(manifestFor(kNewProgram), maker_.sign(manifestFor(kNewProgram)), kNewProgram,
            HttpsSite::Way::StallHalfway);
    const auto outcome = runUpgrade([&](Upgrade& upgrade) {
        ASSERT_TRUE(waitUntil([&] { return upgrade.progressDialog() && upgrade.progressDialog()->value() > 0; }));
        EXPECT_TRUE(upgrade.progressDialog()->isVisible());
        EXPECT_EQ(upgrade.progressDialog()->windowTitle(), "Upgrade brenvoke..");
        EXPECT_TRUE(upgrade.progressDialog()->labelText().contains(" of ")) << upgrade.progressDialog()->labelText().toStdString();
        cancelButton(upgrade)->click();
    });
    EXPECT_EQ(outcome, Upgrade::Outcome::Failed);
    expectFailureShown("cancelled");
    expectUnchanged();
    expectClientStartedAgain();
}

TEST_F(UpgradeTest, AProgramFolderThatCannotBeWrittenIsNotTouched)
{
    publishRelease(kNewProgram);
    // Root writes any folder whatever its mode; the system's own folders of /proc
    // refuse new files even to root.
    const bool root = ::geteuid() == 0;
    if (root)
        folder_ = QStringLiteral("/proc/self");
    else
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Failed);
    expectFailureShown("cannot be written");
    expectFailureShown("package manager");
    EXPECT_TRUE(site_.requests().isEmpty());
    expectClientStartedAgain();
    if (!root) {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        expectUnchanged();
    }
}

TEST_F(UpgradeTest, WaitsForTheClientToEnd)
{
    publishRelease(kNewProgram);
    auto client = std::make_unique<QLockFile>(QDir(runtimeFolder_.path()).filePath("brenvoke.lock"));
    ASSERT_TRUE(client->tryLock(0));
    const auto outcome = runUpgrade([&](Upgrade& upgrade) {
        ASSERT_TRUE(waitUntil([&] { return upgrade.progressDialog() != nullptr; }));
        EXPECT_EQ(upgrade.progressDialog()->labelText(), "Waiting for Brenvoke to close..");
        waitUntil([] { return false; }, 600);
        EXPECT_TRUE(site_.requests().isEmpty());
        EXPECT_EQ(contentOf("brenvoke"), kOldProgram);
        client.reset();  // the client has ended
    });
    EXPECT_EQ(outcome, Upgrade::Outcome::Updated);
    EXPECT_EQ(contentOf("brenvoke"), kNewProgram);
}

TEST_F(UpgradeTest, CancelWhileTheClientRunsChangesNothing)
{
    publishRelease(kNewProgram);
    QLockFile client(QDir(runtimeFolder_.path()).filePath("brenvoke.lock"));
    ASSERT_TRUE(client.tryLock(0));
    const auto outcome = runUpgrade([&](Upgrade& upgrade) {
        ASSERT_TRUE(waitUntil([&] { return cancelButton(upgrade) != nullptr; }));
        cancelButton(upgrade)->click();
    });
    EXPECT_EQ(outcome, Upgrade::Outcome::Failed);
    expectFailureShown("still running");
    expectUnchanged();
    EXPECT_TRUE(site_.requests().isEmpty());
    // The client never ended: a second one must not start.
    EXPECT_TRUE(starter_.started().isEmpty());
    EXPECT_FALSE(reporter_.texts().first().contains("started again"));
}

TEST_F(UpgradeTest, RefusesToRunTwiceAtOnce)
{
    publishRelease(kNewProgram);
    QLockFile other(QDir(runtimeFolder_.path()).filePath("brenvoke-update.lock"));
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Failed);
    expectFailureShown("already running");
    expectUnchanged();
    EXPECT_TRUE(site_.requests().isEmpty());
    EXPECT_TRUE(starter_.started().isEmpty()) << "the update under way starts the client";
}

TEST_F(UpgradeTest, AStartFailureOfTheNewProgramIsShown)
{
    publishRelease(kNewProgram);
    starter_.failWith("no such program");
    EXPECT_EQ(runUpgrade(), Upgrade::Outcome::Updated);
    EXPECT_EQ(reporter_.texts().value(1), "The new version could not be started: no such program");
}

} // namespace
