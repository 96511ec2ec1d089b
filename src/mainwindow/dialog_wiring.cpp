#include "mainwindow/dialog_wiring.h"
#include "dialogs/about_box.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/web_pages.h"
#include "display/board_style.h"
#include "display/geometry_editor.h"
#include "game/match.h"
#include "mainwindow/board_screens.h"
#include "mainwindow/program_state.h"
#include "mainwindow/server_pane.h"
#include "base/reporter.h"
#include <QApplication>
#include <QDir>
#include <algorithm>

namespace {

const ListFileItem* listFileOf(DialogCommand command)
{
    const auto items = listFileItems();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [command](const ListFileItem& item) { return item.command == command; });
    return found == items.end() ? nullptr : &*found;
}

const WebItem* webItemOf(DialogCommand command)
{
    const auto items = webItems();
    const auto found =
        std::find_if(items.begin(), items.end(), [command](const WebItem& item) { return item.command == command; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace

DialogWiring::DialogWiring(DialogWiringParts parts)
    : parts_(parts)
{
}

DialogWiring::~DialogWiring()
{
    delete preferences_;
    delete about_;
}

bool DialogWiring::runs(DialogCommand command)
{
    return listFileOf(command) || webItemOf(command) || command == DialogCommand::Preference ||
           command == DialogCommand::About;
}

void DialogWiring::run(DialogCommand command)
{
    if (const ListFileItem* item = listFileOf(command))
        editListFile(parts_.paths.dataFolder, QString::fromLatin1(item->fileName), parts_.shell, parts_.reporter);
    else if (const WebItem* web = webItemOf(command))
        openWebPage(web->page, parts_.shell, parts_.reporter);
    else if (command == DialogCommand::Preference)
        showPreferences();
    else if (command == DialogCommand::About)
        showAbout();
}

void DialogWiring::showPreferences()
{
    if (!preferences_) {
        ProgramState& s = parts_.state;
        preferences_ = new PreferencesDialog(PreferencesParts{s.settings, s.textStyles, *this, parts_.reporter,
                                                              parts_.fontChooser, parts_.paths.programFolder,
                                                              parts_.paths.dataFolder},
                                             &parts_.owner);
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
            icon = QIcon(QDir(parts_.paths.programFolder).filePath(QStringLiteral("brenvoke.png")));
        about_ = new AboutBox(parts_.state.versionText, icon, parts_.shell, parts_.reporter, &parts_.owner);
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
    return parts_.board.geometry();
}

bool DialogWiring::applyBoardStyle(const QString& name)
{
    emit boardStyleDue();
    if (!parts_.board.setNewBoardStyle(name).isEmpty()) {
        parts_.reporter.message(kApplyBoardStyleError);
        return false;
    }
    parts_.board.readGeometry();
    emit boardStyleSet();
    emit labelsMoved();
    return true;
}

void DialogWiring::showGeometryTest()
{
    parts_.board.display().readFromDisk(QStringLiteral("testdata.txt"), parts_.paths.programFolder,
                                         parts_.paths.dataFolder + QLatin1Char('/'));
    parts_.game.change(MatchChange::StillBoardShown);
    parts_.game.processBoardOutput(kGeometryTestBoard);
}

void DialogWiring::restoreGeometry()
{
    parts_.board.readGeometry();
}

void DialogWiring::applyLabelFonts()
{
    emit labelFontsChanged();
    emit labelsMoved();
}

void DialogWiring::applyTextStyles()
{
    parts_.serverPane.setServerStyle(parts_.state.textStyles[TextStyleId::Server]);
    emit textStylesChanged();
}

void DialogWiring::showWinChances(bool)
{
    // The lower panel's layout shows the chances exactly while their setting is on.
    emit labelsMoved();
}
