#pragma once
// The client's side of updating: Help's update check and the exit dialog, over the
// maker's site. Without a web access (tests that do not ask for it) neither exists:
// no exit dialog shows and nothing goes out.
#include "base/web_addresses.h"
#include "dialogs/exit_dialog.h"
#include "dialogs/update_check_dialog.h"
#include <QPointer>
#include <memory>

class MainWindow;
class SettingsStore;

struct UpdateDialogsParts {
    SettingsStore& store;
    Reporter& reporter;
    WebAccess* web = nullptr;
    ShellExecutor* shell = nullptr;
    ProgramStarter* starter = nullptr;
    QString binaryFolder = {};  // the folder of the executables, which holds "update"
    QString updatesFolder = webAddress(WebPage::Updates);
    std::function<QDateTime()> clock;
};

class UpdateDialogs {
public:
    // Wires Help's "Check for Updates" of the window.
    UpdateDialogs(UpdateDialogsParts parts, MainWindow& window);

    // Shows the update check, a new one unless it is open.
    void openUpdateCheck();
    UpdateCheckDialog* updateCheck() const { return check_; }
    ExitDialog* exitDialog() const { return exit_.get(); }

    // The exit dialog of the unload step; true when it shows.
    bool showExitDialog();
    // Closes the update check.
    void closeDialogs();

private:
    bool online() const { return parts_.web && parts_.shell && parts_.starter; }
    QString updaterPath() const;

    UpdateDialogsParts parts_;
    MainWindow& window_;
    QPointer<UpdateCheckDialog> check_;
    std::unique_ptr<ExitDialog> exit_;
};
