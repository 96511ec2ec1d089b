#pragma once
#include "updater/update_manifest.h"
#include "platform/web_access.h"
#include <QBuffer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class QLockFile;
class QProgressDialog;
class QTemporaryFile;
class ProgramStarter;
class Reporter;

struct UpgradeSetup {
    QString programFolder;  // the folder of the installed client and of the updater
    QString runtimeFolder;  // where the lock files are
    QString updatesFolder;  // the maker's "/updates/" folder, https, with its trailing "/"
    QByteArray publicKey;   // the Ed25519 key the manifest must be signed with
    QString buildVersion;   // this updater's version, the one of the client it came with
};

struct UpgradeParts {
    WebAccess& web;
    Reporter& reporter;
    ProgramStarter& starter;
};

// One update of the client, from start to end: it refuses to run twice, waits for the
// client to have ended, fetches the signed manifest, streams the new program into a
// temporary file beside the old one with a progress dialog the user can cancel, checks
// size, hash and signature, and only then puts it in place and starts it. A release
// that is not newer than the installed version is refused before anything is
// downloaded: a signed old release served again would bring back its faults. Any failure
// leaves the program as it was and says why; once the client has ended for the update,
// a failure starts it again as it was and says so too.
// The dialog may be let go inside its own cancel signal.
struct LaterDeleter {
    void operator()(QObject* object) const;
};

class Upgrade : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Updated, Unreachable, Failed };

    Upgrade(UpgradeSetup setup, UpgradeParts parts, QObject* parent = nullptr);
    ~Upgrade() override;

    // Begins the update; finished follows once.
    void start();
    // The dialog shown while the client is awaited or the download runs, else null.
    QProgressDialog* progressDialog() const { return dialog_.get(); }

signals:
    void finished(Upgrade::Outcome outcome);

private:
    void pollClient();
    void prepareDownloadFile();
    void fetchSmall(const QString& fileName, QBuffer& into, qint64 maxBytes, void (Upgrade::*next)());
    void fetchSignature();
    void checkManifest();
    QString installedVersion() const;
    void keepManifest();
    void downloadProgram();
    void checkAndInstall();
    void showDialog(const QString& label, int maximum);
    void startClient(const QString& ifNot);
    void fail(const QString& reason, Outcome outcome = Outcome::Failed);
    void finish(Outcome outcome);
    void releaseLocks();

    UpgradeSetup setup_;
    UpgradeParts parts_;
    std::unique_ptr<QLockFile> updaterLock_;
    std::unique_ptr<QLockFile> clientLock_;
    QTimer clientPoll_;
    std::unique_ptr<QProgressDialog, LaterDeleter> dialog_;
    std::unique_ptr<QTemporaryFile> download_;
    QByteArray manifestBytes_;
    QByteArray signatureBytes_;
    QBuffer manifestSink_;
    QBuffer signatureSink_;
    UpdateManifest manifest_;
    WebTransferPtr transfer_;
    bool started_ = false;
    bool clientEnded_ = false;  // this update holds the ended client's lock
    bool ended_ = false;
};
