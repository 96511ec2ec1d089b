#include "mainwindow/update_dialogs.h"
#include "base/program_files.h"
#include "mainwindow/main_window.h"
#include <QDir>

UpdateDialogs::UpdateDialogs(UpdateDialogsParts parts, MainWindow& window)
    : parts_(std::move(parts))
    , window_(window)
{
    if (online())
        window.connectCommand(Control::ChecUpdate, [this] { openUpdateCheck(); });
}

QString UpdateDialogs::updaterPath() const
{
    return QDir(parts_.binaryFolder).filePath(kUpdaterFileName);
}

void UpdateDialogs::openUpdateCheck()
{
    if (!online())
        return;
    if (!check_) {
        MainState& s = window_.state();
        check_ = new UpdateCheckDialog(UpdateCheckParts{*parts_.web, *parts_.shell, *parts_.starter, parts_.reporter,
                                                        s.versionText, s.paths.dataFolder, updaterPath(), parts_.updatesFolder,
                                                        [this] { window_.showMinimized(); },
                                                        [this] { window_.close(); }, nullptr},
                                       &window_);
        check_->setAttribute(Qt::WA_DeleteOnClose);
    }
    check_->show();
    check_->raise();
    check_->activateWindow();
}

bool UpdateDialogs::showExitDialog()
{
    if (!online() || exit_)
        return false;
    MainState& s = window_.state();
    exit_ = std::make_unique<ExitDialog>(ExitDialogParts{parts_.store, *parts_.web, *parts_.shell, *parts_.starter,
                                                         parts_.reporter, s.versionText, s.paths.dataFolder,
                                                         updaterPath(), parts_.updatesFolder, parts_.clock});
    if (exit_->load())
        return true;
    // Hidden, it unloads at once; the program lives on until its web texts are in.
    exit_->unload();
    return false;
}

void UpdateDialogs::closeDialogs()
{
    if (check_)
        check_->close();
}
