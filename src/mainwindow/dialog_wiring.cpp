#include "mainwindow/dialog_wiring.h"
#include "dialogs/about_box.h"
#include "dialogs/dialog_menus.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/web_pages.h"
#include "display/board_style.h"
#include "display/geometry_editor.h"
#include "mainwindow/board_screens.h"
#include "mainwindow/control_joins.h"
#include "mainwindow/game_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/server_pane.h"
#include "base/reporter.h"
#include <QApplication>
#include <QDir>

DialogWiring::DialogWiring(MainWindow& window, ProgramState& state, const DataPaths& paths, BoardScreens& board,
                           GameWiring& game, Reporter& reporter)
    : window_(window)
    , state_(state)
    , paths_(paths)
    , board_(board)
    , game_(game)
    , reporter_(reporter)
{
    connectMenus();
}

DialogWiring::~DialogWiring()
{
    delete preferences_;
    delete about_;
}

void DialogWiring::connectMenus()
{
    for (const ListFileItem& item : listFileItems()) {
        const QString fileName = QString::fromLatin1(item.fileName);
        window_.connectCommand(controlOf(item.command), [this, fileName] {
            editListFile(paths_.dataFolder, fileName, *shell_, reporter_);
        });
    }
    for (const WebItem& item : webItems()) {
        const WebPage page = item.page;
        window_.connectCommand(controlOf(item.command), [this, page] { openWebPage(page, *shell_, reporter_); });
    }
    window_.connectCommand(Control::Preference, [this] { showPreferences(); });
    window_.connectCommand(Control::About, [this] { showAbout(); });
}

void DialogWiring::showPreferences()
{
    if (!preferences_) {
        preferences_ = new PreferencesDialog(
            PreferencesParts{state_.settings, state_.textStyles, *this, reporter_, *chooser_, paths_.programFolder,
                             paths_.dataFolder},
            &window_);
    }
    preferences_->show();
    preferences_->raise();
    preferences_->activateWindow();
}

void DialogWiring::showAbout()
{
    if (!about_) {
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull())
            icon = QIcon(QDir(paths_.programFolder).filePath(QStringLiteral("brenvoke.png")));
        about_ = new AboutBox(state_.versionText, icon, *shell_, reporter_, &window_);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void DialogWiring::closeDialogs()
{
    if (preferences_ && preferences_->isVisible())
        preferences_->reject();
    if (about_)
        about_->close();
}

Geometry DialogWiring::geometry() const
{
    return board_.geometry();
}

bool DialogWiring::applyBoardStyle(const QString& name)
{
    if (!board_.setNewBoardStyle(name).isEmpty()) {
        reporter_.message(kApplyBoardStyleError);
        return false;
    }
    board_.readGeometry();
    window_.relayOutLabels();
    return true;
}

void DialogWiring::showGeometryTest()
{
    board_.display()->readFromDisk(QStringLiteral("testdata.txt"), paths_.programFolder,
                                   paths_.dataFolder + QLatin1Char('/'));
    window_.game().showStillBoard();
    window_.game().processBoardOutput(kGeometryTestBoard);
}

void DialogWiring::restoreGeometry()
{
    board_.readGeometry();
}

void DialogWiring::applyLabelFonts()
{
    window_.applyLabelFonts();
    window_.relayOutLabels();
}

void DialogWiring::applyTextStyles()
{
    window_.serverPane().setServerStyle(state_.textStyles[TextStyleId::Server]);
}

void DialogWiring::showWinChances(bool)
{
    // The lower panel's layout shows the chances exactly while their setting is on.
    window_.relayOutLabels();
}
