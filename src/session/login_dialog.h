#pragma once
// The "Log In" dialog: user name, password, host, "Remember Password", and the buttons
// Connect, Cancel and Create. It only collects input; the server session acts on its
// signals and owns the connection.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class LoginDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoginDialog(QWidget* parent = nullptr);

    QLineEdit* txtUserName() const { return txtUserName_; }
    QLineEdit* txtPassword() const { return txtPassword_; }
    QComboBox* combo1() const { return combo1_; }
    QCheckBox* check1() const { return check1_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdGuest() const { return cmdGuest_; }

    QString userName() const;
    QString password() const;
    QString host() const;
    bool rememberPassword() const;

    // Centred across the owner, and higher than the middle.
    void placeOver(const QWidget* owner);

signals:
    void connectClicked();
    void cancelClicked();
    void createClicked();
    // The window's own close button.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QLineEdit* txtUserName_;
    QLineEdit* txtPassword_;
    QComboBox* combo1_;
    QCheckBox* check1_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    QPushButton* cmdGuest_;
};
