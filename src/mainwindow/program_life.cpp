/*
 * Runs the program's load and its exit over the window, the board, the offline reset and the other
 * rooms' steps. The constructor watches the main window for Close and joins Exit of the Game menu.
 * The load makes the program folder current, runs the first-run setup when the settings ask, takes
 * the board style and geometry, then enters the offline state and raises the window; a missing
 * file ends it through failLoad with false. Closing the window, by Exit or otherwise, runs unload
 * once: waits end, logs and lists are saved, the settings are written, then the dialogs and lobby
 * windows close.
 */
#include "mainwindow/program_life.h"
#include "base/first_run.h"
#include "base/reporter.h"
#include "base/save_again.h"
#include "base/settings_io.h"
#include "base/settings_store.h"
#include "game/match.h"
#include "mainwindow/main_window.h"
#include "mainwindow/offline_state.h"
#include "mainwindow/program_state.h"
#include "mainwindow/room_steps.h"
#include "mainwindow/server_pane.h"
#include "mainwindow/window_board.h"
#include <QDir>
#include <QEvent>
#include <cstdio>

namespace {

// The heading of every load failure; its leading space stays in the pane and the message box but
// is trimmed for standard error.
const QString missingFiles = QStringLiteral(" Oops: Could not find some required files");
const QString settingsLost =
    QStringLiteral("The settings of this run are lost when the program ends; the file keeps those it held before.");

} // namespace

ProgramLife::ProgramLife(ProgramLifeParts parts)
    : parts_(parts)
{
    // The filter only watches and never takes the event, so the window still closes after unload
    // has run.
    parts_.window.installEventFilter(this);
    parts_.window.connectCommand(Control::Exit, [this] { exitFromMenu(); });
}

bool ProgramLife::load()
{
    auto& s = parts_.state.settings;
    const DataPaths& paths = parts_.paths;
    // Every step below runs with the program folder current; when it cannot be made current the
    // load ends before any first-run setup or board file is touched.
    if (!QDir::setCurrent(paths.programFolder)) {
        failLoad(missingFiles, QStringLiteral("The program folder \"%1\" cannot be opened.").arg(paths.programFolder));
        return false;
    }
    parts_.window.startWheelRouting();
    // The friends file is converted only when the setup really ran; its notice, when there is one,
    // goes to the server pane.
    if (s.prfFirstTimer) {
        const auto firstRun = firstRunSetup(paths.documentsFolder, paths.programFolder, parts_.store, parts_.secrets);
        if (!firstRun.notice.isEmpty())
            parts_.serverPane.showTerminal(firstRun.notice);
        if (firstRun.ran)
            parts_.rooms.convertFriendsFile();
    }

    // The style variable is empty at start: the loader takes the stored style, or the
    // screen's default when none was stored.
    const QString style = s.prfBoardStyle.isEmpty()
        ? parts_.store.get(kApplicationName, settingsSection, QStringLiteral("prfBoardStyle"))
        : s.prfBoardStyle;
    // The board answers with a description of the missing files, empty when all were found.
    if (const QString missing = parts_.board.setNewBoardStyle(style); !missing.isEmpty()) {
        failLoad(missingFiles, missing);
        return false;
    }
    parts_.window.showBoardStyle();
    parts_.window.takeRegularSize(parts_.twipsPerPixel);
    parts_.state.matchLines.gameLog.clear();
    parts_.state.matchLines.watchLog.clear();
    // The player lists and the auto-invite list are emptied by the offline reset below.
    parts_.game.change(MatchChange::Loaded);
    parts_.state.session.initOutput = true;
    if (const QString missing = parts_.board.readGeometry(); !missing.isEmpty()) {
        failLoad(missingFiles, missing);
        return false;
    }
    // The animation delay is set up only while the settings say it was never set.
    if (!s.isAnimInit)
        parts_.board.initAnimDelay();
    parts_.rooms.loadGagList();
    parts_.window.applyLabelFonts();
    // The offline reset comes once the board, its geometry and the fonts are ready, before the
    // lobby lists are reset and the window is raised and, when the settings ask, made full screen.
    parts_.offline.enter();
    parts_.rooms.resetLobbyLists();
    parts_.window.raise();
    parts_.window.activateWindow();
    if (s.prfFullScreen)
        parts_.window.enterFullScreen();
    return true;
}

void ProgramLife::failLoad(const QString& heading, const QString& description)
{
    // The window never shows, so the pane alone would tell nobody.
    const QString text = heading + QStringLiteral("\r\n") + description;
    parts_.serverPane.showTerminal(text);
    // One line: the heading without its leading space, then the description.
    std::fprintf(stderr, "brenvoke: %s\n", qPrintable(heading.trimmed() + QLatin1Char(' ') + description));
    parts_.reporter.message(text, QStringLiteral("brenvoke"), Reporter::Icon::Critical);
}

bool ProgramLife::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &parts_.window && event->type() == QEvent::Close)
        unload();
    return false;
}

void ProgramLife::exitFromMenu()
{
    // A running match is saved as dropped on this road too: the unload does it.
    parts_.rooms.closeConnection();
    // With the flag cleared before the close, unload does not close the login window on this road.
    parts_.state.session.isOnline = false;
    parts_.window.close();
}

void ProgramLife::unload()
{
    // The window can get Close more than once; only the first runs the steps.
    if (unloaded_)
        return;
    unloaded_ = true;
    LifeSteps& rooms = parts_.rooms;
    rooms.endWaits();
    const auto& flags = parts_.state.session;
    // Watched games are written only when isExitClicked is false and some were logged.
    if (!flags.isExitClicked && !parts_.state.matchLines.watchLog.isEmpty())
        rooms.writeWatchedGames();
    if (parts_.game.state().isPlaying)
        rooms.saveDropped();
    rooms.saveUnsavedFiles();
    if (flags.isOnline)
        rooms.closeLoginWindow();
    // The window is hidden first; its place and size at that moment are what the settings store
    // keeps.
    const WindowAtExit window = parts_.window.hideForExit();
    saveRegsettings(parts_.store, parts_.state.settings, window);
    // The flush goes in as a callable, so offerSaveAgain can run it again; settingsLost is the
    // text it is given.
    offerSaveAgain(parts_.reporter, [this] { return parts_.store.flush(); }, settingsLost);
    rooms.closeReplay();
    rooms.showExitDialog();
    parts_.window.stopWheelRouting();
    rooms.closeDialogs();
    rooms.closeLobbyWindows();
}
