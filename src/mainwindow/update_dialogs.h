#pragma once
// The client's side of updating: Help's update check and the exit dialog, over the
// maker's site. Without a web access (tests that do not ask for it) neither exists:
// no exit dialog shows and nothing goes out.
#include "base/web_addresses.h"
#include "dialogs/exit_dialog.h"
#include "dialogs/update_check_dialog.h"
#include <QPointer>
#include <memory>

class QWidget;
class SettingsStore;

struct UpdateDialogsParts {
    SettingsStore& store;
    Reporter& reporter;
    ShellExecutor& shell;
    WebAccess* web = nullptr;
    ProgramStarter* starter = nullptr;
    QString binaryFolder = {};  // the folder of the executables, which holds "update"
    QString updatesFolder = webAddress(WebPage::Updates);
    std::function<QDateTime()> clock;
    QString versionText = {};   // the running version
    QString dataFolder = {};    // holds what the dialogs keep of the site's answers
};

class UpdateDialogs {
public:
    // The update check belongs to the owner, which it minimizes before the updater
    // starts and closes for it.
    UpdateDialogs(UpdateDialogsParts parts, QWidget& owner);

    // Whether the site is reached at all; else Help's "Check for Updates" stays off.
    bool reachesSite() const { return parts_.web && parts_.starter; }
    // Shows the update check, a new one unless it is open.
    void openUpdateCheck();
    UpdateCheckDialog* updateCheck() const { return check_; }
    ExitDialog* exitDialog() const { return exit_.get(); }

    // The exit dialog of the unload step; true when it shows.
    bool showExitDialog();
    // Closes the update check.
    void closeDialogs();

private:
    QString updaterPath() const;

    UpdateDialogsParts parts_;
    QWidget& owner_;
    QPointer<UpdateCheckDialog> check_;
    std::unique_ptr<ExitDialog> exit_;
};
