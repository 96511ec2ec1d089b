#pragma once
// The dialog in which a user without a server account makes one, through the
// server's sign-up conversation on a connection of its own.
#include "session/account_conversation.h"
#include "session/server_hosts.h"
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class AccountLink;
class SettingsStore;
class SecretStore;
class Reporter;
struct Settings;

// The login dialog, which takes over once the account exists or the user has one.
class LoginOpener {
public:
    virtual ~LoginOpener() = default;
    virtual void showLoginDialog() = 0;
};

class AccountDialog : public QDialog, private AccountUi {
    Q_OBJECT
public:
    static constexpr int stepIntervalMs = 2000;
    static constexpr int blinkIntervalMs = 500;

    AccountDialog(Settings& settings, AccountLink& link, SettingsStore& store, SecretStore& keyring,
                  Reporter& reporter,
                  LoginOpener& login, const QStringList& hosts = {kDefaultServerHost, kCloneServerHost},
                  QWidget* parent = nullptr);

    // One step of the conversation, as the step timer runs it.
    void stepNow();
    bool isStepping() const;
    const AccountConversation& conversation() const { return conversation_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void create();
    void alreadyHaveAccount();
    void updateCreateEnabled();
    void blink();
    void onConnected();
    void onLost(const QString& why);

    // AccountUi
    void send(const QString& text) override;
    void setStatus(const QString& text) override;
    void message(const QString& text) override;
    void stopSteps() override;
    void askForAnotherName() override;
    void finished() override;
    void giveUp() override;

    Settings& settings_;
    AccountLink& link_;
    SettingsStore& store_;
    SecretStore& keyring_;
    Reporter& reporter_;
    LoginOpener& login_;
    AccountConversation conversation_;

    QLineEdit* txtUsername_;
    QLineEdit* txtPassword_;
    QComboBox* combo1_;
    QPushButton* cmdCreate_;
    QPushButton* cmdExit_;
    QLabel* lblStatus_;
    QTimer* timer1_;
    QTimer* timer2_;
    bool statusWhite_ = false;
};
