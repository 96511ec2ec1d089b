#include "dialogs/update_check_dialog.h"
#include "base/text_file.h"
#include "base/file_exists.h"
#include "base/program_files.h"
#include "base/web_addresses.h"
#include "dialogs/link_label.h"
#include "dialogs/log.h"
#include "dialogs/updater_start.h"
#include "platform/shell_executor.h"
#include "platform/twips.h"
#include "updater/release_version.h"
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QString kChecking = QStringLiteral("Checking for new version..");
const QString kLatestVersion = QStringLiteral("The latest version is ");
const QString kCouldNotConnect = QStringLiteral("Sorry...could not connect to server");
const QString kAnswerTooLong = QStringLiteral("Sorry...the server's answer is too long to be a version number");
const QString kAnswerFile = QStringLiteral("updatedata.txt");
// The web text is a line or two; anything longer is not it.
constexpr qint64 kAnswerMaxBytes = 64 * 1024;
constexpr int kTicksBeforeAsking = 4;
constexpr int kTicksBeforeGivingUp = 10;
constexpr int kWidthTwips = 3480;
constexpr int kHeightTwips = 2265;

// The site's text begins with the latest version; anything else may follow it.
bool offersNewerVersion(const QString& answer, const QString& running)
{
    const QString latest = answer.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0, QString::SectionSkipEmpty);
    const auto order = compareVersions(latest, running);
    return order && std::is_gt(*order);
}
} // namespace

UpdateCheckDialog::UpdateCheckDialog(UpdateCheckParts parts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      parts_(std::move(parts)), answerSink_(&answer_)
{
    if (!parts_.ticks)
        parts_.ticks = std::make_unique<TimerTickSource>(kTickMs);
    parts_.ticks->setHandler([this] { tick(); });
    setObjectName(QStringLiteral("frmCheckUpdate"));
    setWindowTitle(QStringLiteral("Brenvoke"));

    lblVersion_ = new QLabel(QStringLiteral("Your version ") + parts_.versionText, this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblstatus_ = new QLabel(kChecking, this);
    lblstatus_->setObjectName(QStringLiteral("lblstatus"));
    lblstatus_->setTextFormat(Qt::PlainText);
    lblstatus_->setAlignment(Qt::AlignCenter);
    lblstatus_->setWordWrap(true);
    QFont bold = lblstatus_->font();
    bold.setBold(true);
    lblstatus_->setFont(bold);
    // The site's text may run to many lines or one long one; the dialog keeps its size,
    // the text wraps at its blanks and scrolls where it is still too high or too wide.
    auto* scrStatus = new QScrollArea(this);
    scrStatus->setObjectName(QStringLiteral("scrStatus"));
    scrStatus->setFrameShape(QFrame::NoFrame);
    scrStatus->setWidgetResizable(true);
    scrStatus->setWidget(lblstatus_);
    lblLink_ = new LinkLabel(makerHost(), this);
    lblLink_->setObjectName(QStringLiteral("lblLink"));
    lblLink_->setAlignment(Qt::AlignCenter);
    cmdUpdate_ = new QPushButton(QStringLiteral("Download"), this);
    cmdUpdate_->setObjectName(QStringLiteral("cmdUpdate"));
    cmdUpdate_->setFont(bold);
    cmdUpdate_->setAutoDefault(false);
    // Offered only once a check has found a newer version: the updater ends the client.
    cmdUpdate_->setEnabled(false);
    cmdOK_ = new QPushButton(QStringLiteral("Close"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUpdate_);
    buttons->addWidget(cmdOK_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblVersion_);
    layout->addWidget(scrStatus, 1);
    layout->addWidget(lblLink_);
    layout->addLayout(buttons);
    const TwipsPerPixel twips = twipsPerPixel(screen());
    setFixedSize(kWidthTwips / twips.x, kHeightTwips / twips.y);

    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdUpdate_, &QPushButton::clicked, this, &UpdateCheckDialog::download);
    connect(lblLink_, &LinkLabel::clicked, this, [this] { parts_.shell.runShellExecute(webAddress(WebPage::MakerHome)); });
}

UpdateCheckDialog::~UpdateCheckDialog() = default;

bool UpdateCheckDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(event);
}

void UpdateCheckDialog::activate()
{
    lblVersion_->setText(QStringLiteral("Your version ") + parts_.versionText);
    // One check at a time; a new one counts its ticks afresh.
    if (checking())
        return;
    timerTicks_ = 0;
    cmdUpdate_->setEnabled(false);
    parts_.ticks->start();
}

void UpdateCheckDialog::tick()
{
    if (!lblstatus_->text().isEmpty())
        shownStatus_ = lblstatus_->text();
    blanked_ = !blanked_;
    lblstatus_->setText(blanked_ ? QString() : shownStatus_);
    ++timerTicks_;
    if (timerTicks_ == kTicksBeforeAsking && !transfer_)
        askTheSite();
    else if (timerTicks_ > kTicksBeforeGivingUp) {
        stopCheck();
        lblstatus_->setText(kCouldNotConnect);
    }
}

void UpdateCheckDialog::askTheSite()
{
    const QString copy = QDir(parts_.dataFolder).filePath(kAnswerFile);
    if (!fileExists(copy)) {
        QFile empty(copy);
        if (!empty.open(QIODevice::WriteOnly))
            qCWarning(lcDialogs) << "cannot create" << copy << empty.errorString();
    }
    answerSink_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    transfer_ = parts_.web.startDownload(parts_.updatesFolder + QStringLiteral("checkupdate.txt"), answerSink_,
                                         kAnswerMaxBytes);
    connect(transfer_.get(), &WebTransfer::finished, this, &UpdateCheckDialog::answered);
}

void UpdateCheckDialog::answered(const DownloadResult& result)
{
    answerSink_.close();
    transfer_.reset();
    if (result.tooLarge) {
        // The server did answer, so waiting for the time-out would tell the user wrong.
        qCInfo(lcDialogs) << "the answer about the latest version is too long:" << result.error;
        stopCheck();
        lblstatus_->setText(kAnswerTooLong);
        return;
    }
    if (!result) {
        // The blinking goes on to the time-out.
        qCInfo(lcDialogs) << "no answer about the latest version:" << result.error;
        return;
    }
    if (const QString failure = replaceFile(QDir(parts_.dataFolder).filePath(kAnswerFile), answer_); !failure.isEmpty())
        qCWarning(lcDialogs) << "the answer is not kept:" << failure;
    stopCheck();
    const QString latest = QString::fromUtf8(answer_);
    lblstatus_->setText(kLatestVersion + latest);
    cmdUpdate_->setEnabled(offersNewerVersion(latest, parts_.versionText));
}

void UpdateCheckDialog::stopCheck()
{
    parts_.ticks->stop();
    transfer_.reset();
    answerSink_.close();
    timerTicks_ = 0;
    blanked_ = false;
}

void UpdateCheckDialog::download()
{
    if (!startUpdater(parts_.starter, parts_.reporter, parts_.updaterPath))
        return;
    stopCheck();
    if (parts_.minimiseMainWindow)
        parts_.minimiseMainWindow();
    // The whole shut-down of the client follows, which closes this dialog too.
    if (parts_.closeMainWindow)
        parts_.closeMainWindow();
}

void UpdateCheckDialog::closeEvent(QCloseEvent* event)
{
    stopCheck();
    QDialog::closeEvent(event);
}
