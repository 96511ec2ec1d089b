#pragma once
#include "https_site.h"
#include "platform/http_web_access.h"
#include "support/recording_program_starter.h"
#include "support/recording_reporter.h"
#include "test_crypto.h"
#include "updater/upgrade.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program folder with an installed client, a runtime folder, and the maker's site
// serving a signed release of a new client.
class UpgradeFixture : public ::testing::Test {
protected:
    UpgradeFixture();

    // The site's manifest of a release of the body (its own size unless another is given).
    QByteArray manifestFor(const QByteArray& body, qint64 size = -1, const QByteArray& version = kNewVersion) const;
    void publish(const QByteArray& manifest, const QByteArray& signature, const QByteArray& body,
                 HttpsSite::Way way = HttpsSite::Way::Whole);
    // A release as the maker signs it.
    void publishRelease(const QByteArray& body, const QByteArray& version = kNewVersion)
    {
        const QByteArray manifest = manifestFor(body, -1, version);
        publish(manifest, maker_.sign(manifest), body);
    }

    UpgradeSetup setup() const;
    // Runs an update to its end, against the site or with another setup and web access.
    Upgrade::Outcome runUpgrade(const std::function<void(Upgrade&)>& meanwhile = {})
    {
        return runUpgradeOn(setup(), web_, meanwhile);
    }
    Upgrade::Outcome runUpgradeOn(const UpgradeSetup& setup, WebAccess& web,
                                  const std::function<void(Upgrade&)>& meanwhile = {});
    // Processes events until the condition holds or a few seconds have passed.
    static bool waitUntil(const std::function<bool()>& condition, int ms = 10000);

    QByteArray contentOf(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& content);
    // The program folder's file names, sorted.
    QStringList folderFiles() const;
    bool runnable(const QString& name) const;

    // The installed client's version, which is the updater's, and the site's newer one.
    static inline const QString kBuildVersion = QStringLiteral("1.0.0");
    static inline const QByteArray kNewVersion = "2.2.0";
    static inline const QByteArray kOldProgram = "#!/bin/sh\necho old\n";
    static inline const QByteArray kNewProgram = QByteArray("#!/bin/sh\necho new\n") + QByteArray(200000, '#');

    QTemporaryDir programFolder_;
    QTemporaryDir runtimeFolder_;
    SiteCertificate certificate_ = makeSiteCertificate();
    SigningKey maker_;
    HttpsSite site_{certificate_};
    HttpWebAccess web_{3000, {certificate_.certificate}};
    RecordingReporter reporter_;
    RecordingProgramStarter starter_;
    QString folder_;
};
