#include "dialogs/exit_dialog.h"
#include "base/file_exists.h"
#include "base/settings_store.h"
#include "base/split_string.h"
#include "base/text_file.h"
#include "base/web_addresses.h"
#include "dialogs/exit_pictures.h"
#include "dialogs/link_label.h"
#include "dialogs/log.h"
#include "dialogs/updater_start.h"
#include "platform/shell_executor.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {
const QString kSection = QStringLiteral("Preferences");
const QString kCounterKey = QStringLiteral("winnerbannerCtr");
const QString kTimestampKey = QStringLiteral("timestamp");
const QString kDefaultTimestamp = QStringLiteral("8/1/2010");
const QString kNoticeFile = QStringLiteral("update.txt");
const QString kTipFile = QStringLiteral("random.txt");
const QString kDefaultText = QStringLiteral(
    "Dravik Home Page has lots of other free games to download like poker, gin rummy, video poker tutor, blackjack "
    "tutor and more. You can also finds links to more free online games there. All the sites are top quality with "
    "thousands of players logged in and playing every night. Visit the home page for more goodies. ");
const QString kActionUpdate = QStringLiteral("update");
const QString kActionHome = QStringLiteral("home");
constexpr int kLastCounter = 25;
constexpr int kRefreshDays = 7;
constexpr int kTwips = 15;

struct Shown {
    const char* counter;
    const QString& file;
    int picture;
};
const Shown kShownByCounter[] = {
    {"5", kNoticeFile, 5}, {"10", kTipFile, 1}, {"15", kTipFile, 4}, {"20", kTipFile, 2}, {"25", kTipFile, 3},
};

// At most the cap, as text.
QString readCapped(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(ExitDialog::kTextMaxBytes));
}

// Only the maker's own actions and secure web pages are followed; a downloaded text
// cannot make the client open a file or run anything.
bool honoured(const QString& action)
{
    if (action == kActionUpdate || action == kActionHome)
        return true;
    const QUrl url(action, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// A label that closes the dialog or acts when clicked.
class ClickableLabel : public QLabel {
public:
    ClickableLabel(QWidget* parent, std::function<void()> onClick) : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};
} // namespace

std::optional<QDate> readTimestamp(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (const QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODate); iso.isValid())
        return iso.date();
    if (const QDate isoDate = QDate::fromString(trimmed, Qt::ISODate); isoDate.isValid())
        return isoDate;
    const QDate older = QDate::fromString(trimmed.section(QLatin1Char(' '), 0, 0), QStringLiteral("M/d/yyyy"));
    if (older.isValid())
        return older;
    return std::nullopt;
}

QString nextBannerCounter(const QString& stored)
{
    bool number = false;
    const int counter = stored.toInt(&number);
    // Tested before the step, so that no stored number can overflow it.
    return QString::number(number && counter >= 1 && counter < kLastCounter ? counter + 1 : 1);
}

ExitDialog::ExitDialog(ExitDialogParts parts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      parts_(std::move(parts)), fetchSink_(&fetched_)
{
    setObjectName(QStringLiteral("frmExit"));
    setWindowTitle(QStringLiteral("Brenvoke - ") + makerHost());
    setFixedSize(6255 / kTwips, 3480 / kTwips);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("picDidYouKnow"));
    panel->setGeometry(150 / kTwips, 60 / kTwips, 5925 / kTwips, 2895 / kTwips);
    picture1_ = new QLabel(panel);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(0, 0, 480 / kTwips, 480 / kTwips);
    picture2_ = new ClickableLabel(panel, [this] { iconClicked(); });
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setGeometry(picture1_->geometry());
    picture2_->setPixmap(exitUpdateIcon());
    picture2_->setCursor(Qt::PointingHandCursor);
    picture2_->hide();
    auto* heading = new QLabel(QStringLiteral("Did you know..."), panel);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    heading->setFont(bold);
    heading->setGeometry(600 / kTwips, 60 / kTwips, 4920 / kTwips, 360 / kTwips);
    lblDidYOuKnow_ = new ClickableLabel(panel, [this] { reject(); });
    lblDidYOuKnow_->setObjectName(QStringLiteral("lblDidYOuKnow"));
    // Downloaded text is shown as it stands, never as markup.
    lblDidYOuKnow_->setTextFormat(Qt::PlainText);
    lblDidYOuKnow_->setWordWrap(true);
    lblDidYOuKnow_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDidYOuKnow_->setGeometry(600 / kTwips, 480 / kTwips, 4920 / kTwips, 1575 / kTwips);
    lblDidYOuKnow_->setText(kDefaultText);
    lblLink_ = new LinkLabel(QStringLiteral("Home Page"), panel);
    lblLink_->setObjectName(QStringLiteral("lblLink"));
    lblLink_->setAlignment(Qt::AlignCenter);
    QFont linkFont = lblLink_->font();
    linkFont.setFamily(QStringLiteral("Verdana"));
    linkFont.setPointSizeF(9.75);
    lblLink_->setFont(linkFont);
    lblLink_->setGeometry(0, 2160 / kTwips, 5925 / kTwips, 360 / kTwips);
    action_ = kActionHome;
    check1_ = new QCheckBox(QStringLiteral("I already know this"), panel);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(0, 2520 / kTwips, 3000 / kTwips, 330 / kTwips);
    auto* cmdOK = new QPushButton(QStringLiteral("Close"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setGeometry(4800 / kTwips, 2985 / kTwips, 1275 / kTwips, 405 / kTwips);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::reject);
    connect(check1_, &QCheckBox::clicked, this, &QDialog::reject);
    connect(lblLink_, &LinkLabel::clicked, this, &ExitDialog::performAction);
    deadline_.setSingleShot(true);
    deadline_.setInterval(parts_.networkTimeoutMs);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        qCWarning(lcDialogs) << "the web texts did not come in time";
        endUnload();
    });
}

ExitDialog::~ExitDialog() = default;

void ExitDialog::setPicture(int number)
{
    pictureNumber_ = number;
    picture1_->setPixmap(exitPicture(number));
}

bool ExitDialog::load()
{
    bannerCounter_ = parts_.store.get(kApplicationName, kSection, kCounterKey, QStringLiteral("1"));
    const Shown* shown = nullptr;
    for (const Shown& each : kShownByCounter)
        if (bannerCounter_ == QLatin1String(each.counter))
            shown = &each;
    if (!shown)
        return false;
    const QString file = QDir(parts_.dataFolder).filePath(shown->file);
    if (!fileExists(file))
        return false;
    setPicture(shown->picture);
    const bool notice = &shown->file == &kNoticeFile;
    picture2_->setVisible(notice);
    check1_->hide();
    shownFile_ = file;
    const QString text = readCapped(file);
    if (notice)
        showNotice(text);
    else
        showTip(text);
    show();
    return true;
}

void ExitDialog::showNotice(const QString& text)
{
    const QStringList fields = splitString(text, u"~");
    if (fields.size() < 5 || fields.at(1) == parts_.versionText)
        return;
    lblDidYOuKnow_->setText(fields.at(0) + QStringLiteral(" - ") + fields.at(1) + fields.at(2));
    lblLink_->setText(fields.at(3));
    action_ = fields.at(4);
}

void ExitDialog::showTip(const QString& text)
{
    if (text.contains(QLatin1String("poker")))
        setPicture(3);
    const QStringList fields = splitString(text, u"~");
    if (fields.size() < 3)
        return;
    lblDidYOuKnow_->setText(fields.at(0));
    lblLink_->setText(fields.at(1));
    action_ = fields.at(2);
}

void ExitDialog::performAction()
{
    const QString& action = action_;
    if (!honoured(action)) {
        qCWarning(lcDialogs) << "a downloaded action was refused:" << action_.left(200);
    } else if (action == kActionUpdate) {
        hide();
        startUpdater(parts_.starter, parts_.reporter, parts_.updaterPath);
    } else {
        parts_.shell.runShellExecute(action == kActionHome ? webAddress(WebPage::Poker) : action);
    }
    reject();
}

void ExitDialog::iconClicked()
{
    if (action_ == kActionUpdate)
        performAction();
    else
        reject();
}

void ExitDialog::done(int result)
{
    QDialog::done(result);
    unload();
}

bool ExitDialog::refreshDue() const
{
    const QString stored = parts_.store.get(kApplicationName, kSection, kTimestampKey, kDefaultTimestamp);
    const std::optional<QDate> last = readTimestamp(stored);
    // A stored text that is no date must not stop every later refresh.
    return !last || std::abs(last->daysTo(parts_.clock().date())) > kRefreshDays;
}

void ExitDialog::unload()
{
    if (unloadStarted_)
        return;
    unloadStarted_ = true;
    hide();
    keepAlive_.emplace();
    // The shown text goes first, so a copy fetched in this very closing is kept.
    if (!shownFile_.isEmpty() && fileExists(shownFile_))
        QFile::remove(shownFile_);
    parts_.store.save(kApplicationName, kSection, kCounterKey, nextBannerCounter(bannerCounter_));
    if (!refreshDue())
        return endUnload();
    deadline_.start();
    fetchText(kNoticeFile, [this](bool ok) {
        if (!ok)
            return endUnload();
        parts_.store.save(kApplicationName, kSection, kTimestampKey, parts_.clock().toString(Qt::ISODate));
        fetchText(kTipFile, [this](bool) { endUnload(); });
    });
}

// A text is written only when it came whole and within the cap.
void ExitDialog::fetchText(const QString& name, std::function<void(bool)> next)
{
    fetched_.clear();
    fetchSink_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    transfer_ = parts_.web.startDownload(parts_.updatesFolder + name, fetchSink_, kTextMaxBytes);
    connect(transfer_.get(), &WebTransfer::finished, this, [this, name, next](const DownloadResult& result) {
        fetchSink_.close();
        transfer_.reset();
        bool ok = result.ok;
        if (ok) {
            ok = replaceFile(QDir(parts_.dataFolder).filePath(name), fetched_).isEmpty();
        }
        if (!ok)
            qCInfo(lcDialogs) << "no new" << name << result.error;
        next(ok);
    });
}

void ExitDialog::endUnload()
{
    if (!keepAlive_)
        return;
    deadline_.stop();
    transfer_.reset();
    fetchSink_.close();
    keepAlive_.reset();
    emit unloaded();
}
