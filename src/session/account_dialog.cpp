#include "session/account_dialog.h"

#include "base/reporter.h"
#include "session/account_link.h"
#include "session/host_box.h"
#include "session/account_store.h"
#include "platform/spoken_text.h"
#include "base/settings.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <utility>

namespace {

const QString caption = QStringLiteral("Create a new fibs username/password  ");
const QString pleaseWait = QStringLiteral("Please wait...");
const QString connectedText = QStringLiteral("Connected..");
// Our own reports for what the conversation cannot answer itself.
const QString stillConnecting = QStringLiteral("Still connecting to the server..");
const QString connectionLost = QStringLiteral("The connection to the server was lost. Press Create to try again.");
const QString connectFailed = QStringLiteral("The connection failed: ");
const QString notSent = QStringLiteral("Nothing could be sent: the connection is not open.");
const QString accountMadeStart = QStringLiteral("The account ");
const QString accountMadeEnd = QStringLiteral(" is made. Log in with it.");
const QString keyringRefused =
    QStringLiteral("The password could not be stored in the keyring; type it in the login dialog.");

constexpr int minimumLength = 4;

// Black text on white that blinks to white.
void paintStatus(QLabel* label, bool white)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, white ? Qt::white : Qt::black);
    label->setPalette(p);
}

QLineEdit* boldBox(QWidget* parent, const QString& objectName, const QString& allowed)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), box));
    return box;
}

} // namespace

AccountDialog::AccountDialog(Settings& settings, AccountLink& link, SettingsStore& store, SecretStore& keyring,
                             Reporter& reporter, LoginOpener& login, const QStringList& hosts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      settings_(settings), link_(link), store_(store), keyring_(keyring), reporter_(reporter), login_(login), conversation_(*this)
{
    setObjectName(QStringLiteral("frmAccount"));
    setWindowTitle(caption);

    // Server names are letters and "_"; passwords letters and digits.
    txtUsername_ = boldBox(this, QStringLiteral("txtUsername"), QStringLiteral("[A-Za-z_]*"));
    txtPassword_ = boldBox(this, QStringLiteral("txtPassword"), QStringLiteral("[A-Za-z0-9]*"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    // Wide enough for the whole caption in the title bar.
    txtUsername_->setMinimumWidth(240);
    combo1_ = new QComboBox(this);
    makeHostBox(*combo1_, hosts);
    if (!settings_.prfHost.trimmed().isEmpty())
        combo1_->setCurrentText(settings_.prfHost.trimmed());
    cmdCreate_ = new QPushButton(QStringLiteral("Create my new account"), this);
    cmdCreate_->setObjectName(QStringLiteral("cmdCreate"));
    cmdCreate_->setDefault(true);
    cmdCreate_->setEnabled(false);
    cmdExit_ = new QPushButton(QStringLiteral("I already have a fibs account"), this);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    lblStatus_ = new QLabel(QStringLiteral("status"), this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblStatus_->setTextFormat(Qt::PlainText);
    lblStatus_->setAlignment(Qt::AlignCenter);
    lblStatus_->setFrameShape(QFrame::Box);
    lblStatus_->setAutoFillBackground(true);
    paintStatus(lblStatus_, false);

    auto* grid = new QGridLayout(this);
    // Each box bound to its caption, which names it for a screen reader; the host
    // chooser gets one too, as a combo box is read by its caption and its value.
    const std::pair<const char*, QWidget*> rows[] = {
        {"Username", txtUsername_}, {"Password", txtPassword_}, {"Host", combo1_}};
    for (int row = 0; row < 3; ++row) {
        auto* caption = new QLabel(QString::fromLatin1(rows[row].first), this);
        caption->setBuddy(rows[row].second);
        grid->addWidget(caption, row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }
    grid->addWidget(cmdCreate_, 3, 0, 1, 2);
    grid->addWidget(cmdExit_, 4, 0, 1, 2);
    grid->addWidget(lblStatus_, 5, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    timer1_ = new QTimer(this);
    timer1_->setInterval(stepIntervalMs);
    timer2_ = new QTimer(this);
    timer2_->setInterval(blinkIntervalMs);

    connect(txtUsername_, &QLineEdit::textChanged, this, &AccountDialog::updateCreateEnabled);
    connect(txtPassword_, &QLineEdit::textChanged, this, &AccountDialog::updateCreateEnabled);
    connect(cmdCreate_, &QPushButton::clicked, this, &AccountDialog::create);
    connect(cmdExit_, &QPushButton::clicked, this, &AccountDialog::alreadyHaveAccount);
    connect(timer1_, &QTimer::timeout, this, &AccountDialog::stepNow);
    connect(timer2_, &QTimer::timeout, this, &AccountDialog::blink);
    connect(&link_, &AccountLink::connected, this, &AccountDialog::onConnected);
    connect(&link_, &AccountLink::received, this, [this](const QString& text) { conversation_.received(text); });
    connect(&link_, &AccountLink::closed, this, [this] { onLost(connectionLost); });
    connect(&link_, &AccountLink::failed, this,
            [this](const QString& description) { onLost(connectFailed + description); });
    speakValuesOfBoxes(*this);
}

void AccountDialog::showEvent(QShowEvent* event)
{
    conversation_.startAfresh();
    QDialog::showEvent(event);
}

void AccountDialog::stepNow()
{
    conversation_.tick();
}

bool AccountDialog::isStepping() const
{
    return timer1_->isActive();
}

void AccountDialog::updateCreateEnabled()
{
    cmdCreate_->setEnabled(txtUsername_->text().size() >= minimumLength
                           && txtPassword_->text().size() >= minimumLength);
}

void AccountDialog::create()
{
    conversation_.setAccount(txtUsername_->text(), txtPassword_->text());
    if (link_.isConnected()) {
        timer1_->start();
        setStatus(pleaseWait);
    } else if (link_.isConnecting()) {
        setStatus(stillConnecting);
    } else {
        link_.connectTo(combo1_->currentText().trimmed(), serverPort(settings_.prfPort));
    }
}

void AccountDialog::onConnected()
{
    if (!link_.isConnected())
        return;
    // A new connection meets the server's first prompt again.
    conversation_.startAfresh();
    setStatus(connectedText);
    timer1_->start();
    timer2_->start();
}

void AccountDialog::onLost(const QString& why)
{
    // A server that has registered the account may close at once.
    if (conversation_.connectionEnded())
        return;
    timer1_->stop();
    setStatus(why);
}

void AccountDialog::alreadyHaveAccount()
{
    settings_.prfFirstTimer = false;
    if (!importOldLoginSettings(store_, keyring_))
        reporter_.message(keyringRefused);
    hide();
    login_.showLoginDialog();
    reject();
}

void AccountDialog::blink()
{
    statusWhite_ = !statusWhite_;
    paintStatus(lblStatus_, statusWhite_);
}

void AccountDialog::send(const QString& text)
{
    if (!link_.send(text)) {
        timer1_->stop();
        setStatus(notSent);
    }
}

void AccountDialog::setStatus(const QString& text)
{
    lblStatus_->setText(text);
}

void AccountDialog::message(const QString& text)
{
    reporter_.message(text);
}

void AccountDialog::stopSteps()
{
    timer1_->stop();
}

void AccountDialog::askForAnotherName()
{
    txtUsername_->clear();
    txtUsername_->setFocus();
    cmdCreate_->setEnabled(false);
}

void AccountDialog::finished()
{
    // Said before anything that may ask the user (the keyring's alert), and kept.
    setStatus(accountMadeStart + txtUsername_->text() + accountMadeEnd);
    // The login dialog opens on the host the account was made on.
    if (const QString host = combo1_->currentText().trimmed(); !host.isEmpty())
        settings_.prfHost = host;
    if (!saveNewAccount(settings_, store_, keyring_, txtUsername_->text(), txtPassword_->text()))
        reporter_.message(keyringRefused);
    // The login dialog takes it from the keyring, or the player types it there.
    txtPassword_->clear();
    hide();
    login_.showLoginDialog();
}

void AccountDialog::giveUp()
{
    reject();
}
