/*
 * Builds the non-modal login dialog in a fixed-size layout and passes its button clicks on as
 * signals; the dialog holds no connection state. The session reads the boxes through the
 * accessors, which return their current contents, and positions the dialog with placeOver. Closing
 * the window and pressing Esc both only emit closeRequested, so the dialog stays open until the
 * session closes it.
 */
#include "session/login_dialog.h"

#include "session/host_box.h"
#include "session/server_hosts.h"
#include "platform/spoken_text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr char kCaption[] = "Log In";
constexpr char kUserNameLabel[] = "User Name";
constexpr char kPasswordLabel[] = "Password";
constexpr char kHostLabel[] = "Host";
constexpr char kRememberLabel[] = "Remember Password";
constexpr char kConnectLabel[] = "Connect";
constexpr char kCancelLabel[] = "Cancel";
constexpr char kCreateLabel[] = "Create";
// The dialog's top sits this far up from the owner's middle: height / 2.5.
constexpr double kTopDivisor = 2.5;
} // namespace

// Every widget is parented to the dialog, so Qt deletes them with it; the window gets only a title
// bar and a close button.
LoginDialog::LoginDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , txtUserName_(new QLineEdit(this))
    , txtPassword_(new QLineEdit(this))
    , combo1_(new QComboBox(this))
    , check1_(new QCheckBox(QLatin1String(kRememberLabel), this))
    , cmdOK_(new QPushButton(QLatin1String(kConnectLabel), this))
    , cmdCancel_(new QPushButton(QLatin1String(kCancelLabel), this))
    , cmdGuest_(new QPushButton(QLatin1String(kCreateLabel), this))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QLatin1String(kCaption));
    setModal(false);
    txtUserName_->setObjectName(QStringLiteral("txtUserName"));
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    // The host box offers the default and the clone server host, with the first one preselected.
    makeHostBox(*combo1_, {kDefaultServerHost, kCloneServerHost});
    combo1_->setCurrentIndex(0);
    check1_->setObjectName(QStringLiteral("Check1"));
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses Connect; Cancel and Create lose auto-default, so giving them focus does not
    // move Enter away from Connect.
    cmdOK_->setDefault(true);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setAutoDefault(false);
    cmdGuest_->setObjectName(QStringLiteral("cmdGuest"));
    cmdGuest_->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QLatin1String(kUserNameLabel), txtUserName_);
    form->addRow(QLatin1String(kPasswordLabel), txtPassword_);
    form->addRow(QLatin1String(kHostLabel), combo1_);
    form->addRow(QString(), check1_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdGuest_);
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The dialog's size follows the layout's size hint, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK_, &QPushButton::clicked, this, &LoginDialog::connectClicked);
    connect(cmdCancel_, &QPushButton::clicked, this, &LoginDialog::cancelClicked);
    connect(cmdGuest_, &QPushButton::clicked, this, &LoginDialog::createClicked);
    speakValuesOfBoxes(*this);
}

QString LoginDialog::userName() const
{
    return txtUserName_->text();
}

QString LoginDialog::password() const
{
    return txtPassword_->text();
}

QString LoginDialog::host() const
{
    // Blanks typed around the host are dropped.
    return combo1_->currentText().trimmed();
}

bool LoginDialog::rememberPassword() const
{
    return check1_->isChecked();
}

void LoginDialog::placeOver(const QWidget* owner)
{
    if (!owner)
        return;
    // The dialog is laid out first so that width() and height() give its real size. Worked case:
    // owner top 100, height 500, dialog height 150 gives top 100 + 200 - 150 = 150; a dialog 250
    // high would give 50 and is held at the owner's top, 100.
    adjustSize();
    const QRect area = owner->frameGeometry();
    const int left = area.left() + area.width() / 2 - width() / 2;
    const int top = area.top() + int(area.height() / kTopDivisor) - height();
    move(left, std::max(top, area.top()));
}

void LoginDialog::closeEvent(QCloseEvent* event)
{
    // The session decides; it unloads the dialog.
    event->ignore();
    emit closeRequested();
}

// QDialog::reject is not called, so Esc neither hides the dialog nor sets its result.
void LoginDialog::reject()
{
    // Esc acts as the window's close button.
    emit closeRequested();
}
