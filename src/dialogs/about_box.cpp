#include "dialogs/about_box.h"
#include "base/web_addresses.h"
#include "dialogs/web_pages.h"
#include "platform/spoken_text.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("About Brenvoke");
const QString kVersionPrefix = QStringLiteral("Version ");
constexpr QSize kIconSize(36, 36);
// What a screen reader says of the picture and the link.
const QString kIconName = QStringLiteral("Brenvoke logo");
const QString kLinkDescription = QStringLiteral("Opens the maker's home page in the browser");

} // namespace

const QStringList& aboutCredits()
{
    static const QStringList credits{
        QStringLiteral("  Brenvoke, a backgammon client for Linux"),
        QStringLiteral("  written in C++ with Qt 6."),
        QStringLiteral("  Online play on FIBS, the First Internet"),
        QStringLiteral("    Backgammon Server, and its clones."),
        QStringLiteral("  Offline play, hints and analysis by"),
        QStringLiteral("  GNU Backgammon."),
        QStringLiteral("  Match files in the Jellyfish formats."),
        QStringLiteral("  Board styles, sounds and flags are"),
        QStringLiteral("  made by the project itself."),
        QStringLiteral("  Thanks to the players of FIBS"),
        QStringLiteral("  for their patience and their games."),
        QStringLiteral("  Good luck and have fun!"),
    };
    return credits;
}

AboutBox::AboutBox(QString versionText, const QIcon& icon, ShellExecutor& shell, Reporter& reporter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , versionText_(std::move(versionText))
    , shell_(shell)
    , reporter_(reporter)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(kCaption);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->setFixedSize(kIconSize);
    picture->setPixmap(icon.pixmap(kIconSize));
    picture->setAccessibleName(kIconName);
    top->addWidget(picture);
    auto* heading = new QVBoxLayout;
    auto* link = new QLabel(this);
    link->setObjectName(QStringLiteral("lblLink"));
    link->setText(QStringLiteral("<a href=\"home\" style=\"color:#0000ff\"><b>%1</b></a>").arg(makerHost()));
    QFont linkFont(QStringLiteral("Verdana"));
    linkFont.setPointSizeF(9.75);
    link->setFont(linkFont);
    link->setAlignment(Qt::AlignCenter);
    // Tab reaches the link and Enter follows it, as a click does.
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setFocusPolicy(Qt::TabFocus);
    link->setCursor(Qt::PointingHandCursor);
    connect(link, &QLabel::linkActivated, this, &AboutBox::openLink);
    link->setAccessibleDescription(kLinkDescription);
    heading->addWidget(link);
    version_ = new QLabel(this);
    version_->setObjectName(QStringLiteral("lblVersion"));
    heading->addWidget(version_);
    top->addLayout(heading, 1);
    layout->addLayout(top);

    auto* creditsHeading = new QLabel(QStringLiteral(" Credits"), this);
    creditsHeading->setObjectName(QStringLiteral("Label1"));
    creditsHeading->setAlignment(Qt::AlignCenter);
    layout->addWidget(creditsHeading);
    credits_ = new QPlainTextEdit(this);
    QPlainTextEdit* credits = credits_;
    credits->setObjectName(QStringLiteral("Text1"));
    makeReadablePane(*credits);
    credits->setFrameShape(QFrame::NoFrame);
    credits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = credits->palette();
    palette.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    credits->setPalette(palette);
    credits->setFixedSize(300, 120);
    creditsHeading->setBuddy(credits);
    layout->addWidget(credits, 0, Qt::AlignHCenter);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void AboutBox::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        version_->setText(kVersionPrefix + versionText_);
        credits_->setPlainText(aboutCredits().join(QLatin1Char('\n')));
    }
    QDialog::showEvent(event);
}

void AboutBox::openLink()
{
    openWebPage(WebPage::MakerHome, shell_, reporter_);
}
