#include "mainwindow/update_dialogs.h"
#include "base/program_files.h"
#include <QDir>
#include <QWidget>

UpdateDialogs::UpdateDialogs(UpdateDialogsParts parts, QWidget& owner)
    : parts_(std::move(parts))
    , owner_(owner)
{
}

QString UpdateDialogs::updaterPath() const
{
    return QDir(parts_.binaryFolder).filePath(kUpdaterFileName);
}

void UpdateDialogs::openUpdateCheck()
{
    if (!reachesSite())
        return;
    if (!check_) {
        check_ = new UpdateCheckDialog(UpdateCheckParts{*parts_.web, parts_.shell, *parts_.starter, parts_.reporter,
                                                        parts_.versionText, parts_.dataFolder, updaterPath(),
                                                        parts_.updatesFolder, [this] { owner_.showMinimized(); },
                                                        [this] { owner_.close(); }, nullptr},
                                       &owner_);
        check_->setAttribute(Qt::WA_DeleteOnClose);
    }
    check_->show();
    check_->raise();
    check_->activateWindow();
}

bool UpdateDialogs::showExitDialog()
{
    if (!reachesSite() || exit_)
        return false;
    exit_ = std::make_unique<ExitDialog>(ExitDialogParts{parts_.store, *parts_.web, parts_.shell, *parts_.starter,
                                                         parts_.reporter, parts_.versionText, parts_.dataFolder,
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
