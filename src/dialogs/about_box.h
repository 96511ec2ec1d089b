#pragma once
// The about box: the program's icon, the running version, the credits and a link to
// the maker's home page. Each showing fills the version and the credits afresh.
#include <QDialog>
#include <QIcon>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class Reporter;
class ShellExecutor;

// The credits, one text a line.
const QStringList& aboutCredits();

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(QString versionText, const QIcon& icon, ShellExecutor& shell, Reporter& reporter,
             QWidget* parent = nullptr);
    // The link: the maker's home page in the browser.
    void openLink();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString versionText_;
    QLabel* version_ = nullptr;
    QPlainTextEdit* credits_ = nullptr;
    ShellExecutor& shell_;
    Reporter& reporter_;
};
