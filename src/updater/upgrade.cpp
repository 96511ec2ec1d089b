#include "updater/upgrade.h"
#include "base/text_file.h"
#include "base/program_files.h"
#include "base/reporter.h"
#include "platform/program_starter.h"
#include "updater/log.h"
#include "updater/program_install.h"
#include "updater/release_version.h"
#include "updater/signature.h"
#include "updater/update_texts.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProgressDialog>
#include <QTemporaryFile>
#include <QUrl>

namespace {
const QString kManifestName = QStringLiteral("brenvoke.manifest");
const QString kSignatureName = QStringLiteral("brenvoke.manifest.sig");
constexpr int kClientPollMs = 250;

QString kilobytes(qint64 bytes)
{
    return QString::number((bytes + 1023) / 1024);
}

bool hasHash(QIODevice& content, const QByteArray& sha256)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&content) && hash.result() == sha256;
}

bool describes(const UpdateManifest& manifest, const QString& programFile)
{
    QFile program(programFile);
    return program.open(QIODevice::ReadOnly) && program.size() == manifest.size && hasHash(program, manifest.sha256);
}
} // namespace

void LaterDeleter::operator()(QObject* object) const
{
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->hide();
    object->deleteLater();
}

Upgrade::Upgrade(UpgradeSetup setup, UpgradeParts parts, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), parts_(parts), manifestSink_(&manifestBytes_),
      signatureSink_(&signatureBytes_)
{
    clientPoll_.setInterval(kClientPollMs);
    connect(&clientPoll_, &QTimer::timeout, this, &Upgrade::pollClient);
}

Upgrade::~Upgrade() = default;

void Upgrade::start()
{
    if (started_)
        return;
    started_ = true;
    const QUrl site(setup_.updatesFolder);
    if (!site.isValid() || site.scheme() != QLatin1String("https") || site.host().isEmpty())
        return fail(QStringLiteral("The update address is not an https address: ") + setup_.updatesFolder);
    if (setup_.runtimeFolder.isEmpty())
        return fail(QStringLiteral("The system has no runtime folder for the lock files."));
    const QDir runtime(setup_.runtimeFolder);
    updaterLock_ = std::make_unique<QLockFile>(runtime.filePath(kUpdaterLockName));
    // Only a lock whose process has ended is stale, however long it was held.
    updaterLock_->setStaleLockTime(0);
    if (!updaterLock_->tryLock(0)) {
        const bool taken = updaterLock_->error() == QLockFile::LockFailedError;
        updaterLock_.reset();
        return fail(taken ? QStringLiteral("Another update is already running.")
                          : QStringLiteral("Cannot create the lock file in ") + setup_.runtimeFolder);
    }
    clientLock_ = std::make_unique<QLockFile>(runtime.filePath(kClientLockName));
    clientLock_->setStaleLockTime(0);
    pollClient();
}

// The client holds its lock while it runs; the update goes on once it has ended.
void Upgrade::pollClient()
{
    if (ended_)
        return;
    if (clientLock_->tryLock(0)) {
        clientEnded_ = true;
        clientPoll_.stop();
        dialog_.reset();
        return prepareDownloadFile();
    }
    if (clientLock_->error() != QLockFile::LockFailedError)
        return fail(QStringLiteral("Cannot use the lock file in ") + setup_.runtimeFolder);
    if (!dialog_) {
        showDialog(QStringLiteral("Waiting for Brenvoke to close.."), 0);
        connect(dialog_.get(), &QProgressDialog::canceled, this,
                [this] { fail(QStringLiteral("The update was cancelled while Brenvoke was still running.")); });
        clientPoll_.start();
    }
}

void Upgrade::prepareDownloadFile()
{
    const QDir folder(setup_.programFolder);
    download_ = std::make_unique<QTemporaryFile>(folder.filePath(QStringLiteral(".brenvoke-update-XXXXXX")));
    if (!download_->open()) {
        const QString why = download_->errorString();
        download_.reset();
        return fail(QStringLiteral("The program folder %1 cannot be written (%2), so this installation cannot update "
                                   "itself. If Brenvoke was installed by the system's package manager, the package "
                                   "manager updates it.")
                        .arg(QDir::toNativeSeparators(setup_.programFolder), why));
    }
    fetchSmall(kManifestName, manifestSink_, kManifestMaxBytes, &Upgrade::fetchSignature);
}

void Upgrade::fetchSignature()
{
    fetchSmall(kSignatureName, signatureSink_, kSignatureMaxBytes, &Upgrade::checkManifest);
}

// The manifest and its signature, the first the site is asked for: a site that does not
// answer at all is told apart from one that answers wrong.
void Upgrade::fetchSmall(const QString& fileName, QBuffer& into, qint64 maxBytes, void (Upgrade::*next)())
{
    into.open(QIODevice::WriteOnly | QIODevice::Truncate);
    transfer_ = parts_.web.startDownload(setup_.updatesFolder + fileName, into, maxBytes);
    connect(transfer_.get(), &WebTransfer::finished, this, [this, &into, fileName, next](const DownloadResult& result) {
        into.close();
        transfer_.reset();
        if (result.unreachable)
            return fail(QStringLiteral("Nothing was downloaded: the update site cannot be reached (%1).").arg(result.error),
                        Outcome::Unreachable);
        if (!result.ok)
            return fail(QStringLiteral("Cannot fetch %1: %2").arg(fileName, result.error));
        (this->*next)();
    });
}

void Upgrade::checkManifest()
{
    if (!verifyEd25519(setup_.publicKey, manifestBytes_, signatureBytes_))
        return fail(QStringLiteral("The update is not signed by the maker of Brenvoke."));
    auto parsed = parseUpdateManifest(manifestBytes_);
    if (const QString* error = std::get_if<QString>(&parsed))
        return fail(*error);
    manifest_ = std::get<UpdateManifest>(parsed);
    const QString installed = installedVersion();
    const auto order = compareVersions(manifest_.version, installed);
    if (!order)
        return fail(QStringLiteral("The installed version is not known: ") + installed);
    if (std::is_lteq(*order))
        return fail(QStringLiteral("The site offers version %1, which is not newer than the installed version %2. "
                                   "Nothing was changed.")
                        .arg(manifest_.version, installed));
    qCInfo(lcUpdater) << "updating from version" << installed << "to version" << manifest_.version;
    downloadProgram();
}

// Each update keeps its manifest beside the program; while the program is still the one
// it describes, it tells the installed version, which may be newer than this updater's.
QString Upgrade::installedVersion() const
{
    QFile kept(QDir(setup_.programFolder).filePath(kManifestName));
    if (!kept.open(QIODevice::ReadOnly))
        return setup_.buildVersion;
    const auto parsed = parseUpdateManifest(kept.read(kManifestMaxBytes + 1));
    const UpdateManifest* record = std::get_if<UpdateManifest>(&parsed);
    if (!record || !describes(*record, QDir(setup_.programFolder).filePath(kProgramFileName)))
        return setup_.buildVersion;
    const auto order = compareVersions(record->version, setup_.buildVersion);
    return order && std::is_gt(*order) ? record->version : setup_.buildVersion;
}

// The update stands without it; the next one then knows only this updater's version.
void Upgrade::keepManifest()
{
    if (const QString failure = replaceFile(QDir(setup_.programFolder).filePath(kManifestName), manifestBytes_);
        !failure.isEmpty())
        qCWarning(lcUpdater) << "the manifest is not kept:" << failure;
}

void Upgrade::downloadProgram()
{
    const QString of = QStringLiteral(" of ") + kilobytes(manifest_.size) + QStringLiteral(" KB");
    showDialog(QStringLiteral("Downloading ") + kProgramFileName + QStringLiteral(": 0") + of,
               static_cast<int>(manifest_.size));
    connect(dialog_.get(), &QProgressDialog::canceled, this,
            [this] { fail(QStringLiteral("The download was cancelled.")); });
    transfer_ = parts_.web.startDownload(setup_.updatesFolder + manifest_.file, *download_, manifest_.size);
    connect(transfer_.get(), &WebTransfer::progress, this, [this, of](qint64 received, qint64) {
        dialog_->setValue(static_cast<int>(std::min(received, manifest_.size)));
        dialog_->setLabelText(QStringLiteral("Downloading ") + kProgramFileName + QStringLiteral(": ") +
                              kilobytes(received) + of);
    });
    connect(transfer_.get(), &WebTransfer::finished, this, [this](const DownloadResult& result) {
        transfer_.reset();
        if (!result.ok)
            return fail(QStringLiteral("The download failed: ") + result.error);
        checkAndInstall();
    });
}

void Upgrade::checkAndInstall()
{
    if (!download_->flush())
        return fail(QStringLiteral("Cannot write the download: ") + download_->errorString());
    if (download_->size() != manifest_.size)
        return fail(QStringLiteral("The download has %1 bytes instead of %2.").arg(download_->size()).arg(manifest_.size));
    download_->seek(0);
    if (!hasHash(*download_, manifest_.sha256))
        return fail(QStringLiteral("The download does not match the update's SHA-256 hash."));
    download_->close();
    if (const QString error = installProgram(download_->fileName(), setup_.programFolder); !error.isEmpty())
        return fail(error);
    // The download now bears the program's name.
    download_->setAutoRemove(false);
    download_.reset();
    keepManifest();
    dialog_.reset();
    parts_.reporter.message(kUpdateSuccessText, kUpdateSuccessTitle, Reporter::Icon::Information);
    // The new client takes its own lock.
    releaseLocks();
    startClient(QStringLiteral("The new version could not be started: "));
    finish(Outcome::Updated);
}

void Upgrade::showDialog(const QString& label, int maximum)
{
    dialog_.reset(new QProgressDialog(label, QStringLiteral("Cancel"), 0, maximum));
    dialog_->setObjectName(QStringLiteral("dlgUpgrade"));
    dialog_->setWindowTitle(kUpdateDownloadTitle);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setMinimumWidth(360);
    dialog_->setValue(0);
    dialog_->show();
}

void Upgrade::startClient(const QString& ifNot)
{
    const QString program = QDir(setup_.programFolder).filePath(kProgramFileName);
    if (const QString error = parts_.starter.startProgram(program); !error.isEmpty())
        parts_.reporter.message(ifNot + error, {}, Reporter::Icon::Exclamation);
}

// Nothing is in place yet when anything fails: the temporary download goes, the
// program stays as it was. A client that has ended for this update is started again,
// so that a failed update never leaves the user without his client.
void Upgrade::fail(const QString& reason, Outcome outcome)
{
    if (ended_)
        return;
    qCWarning(lcUpdater) << "the update failed:" << reason;
    clientPoll_.stop();
    transfer_.reset();
    download_.reset();
    if (dialog_) {
        disconnect(dialog_.get(), nullptr, this, nullptr);
        dialog_.reset();
    }
    releaseLocks();
    ended_ = true;
    QString text = kUpdateFailureText + QStringLiteral("\n\n") + reason;
    if (clientEnded_)
        text += QStringLiteral("\n\n") + kClientStartedAgainText;
    parts_.reporter.message(text, {}, Reporter::Icon::Exclamation);
    if (clientEnded_)
        startClient(QStringLiteral("Brenvoke could not be started again: "));
    emit finished(outcome);
}

void Upgrade::finish(Outcome outcome)
{
    if (ended_)
        return;
    ended_ = true;
    clientPoll_.stop();
    dialog_.reset();
    download_.reset();
    releaseLocks();
    emit finished(outcome);
}

void Upgrade::releaseLocks()
{
    clientLock_.reset();
    updaterLock_.reset();
}
