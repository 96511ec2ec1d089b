#include "mainwindow/offline_state.h"
#include "base/log_files.h"
#include "base/reporter.h"
#include "game/match.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_state.h"
#include "mainwindow/room_steps.h"
#include "mainwindow/server_pane.h"
#include <QApplication>
#include <QLabel>

namespace {

const QString statusPrefix = QStringLiteral("brenvoke Backgammon ver.");
const QString neutralizeFailed = QStringLiteral("error in neutralize settings ");
const QString offlineClock = QStringLiteral("offline");

} // namespace

void OfflineState::enter()
{
    MainWindow& w = parts_.window;
    w.label(WindowLabel::Clock)->setText(offlineClock);
    parts_.rooms.clearTalkPanes();
    parts_.rooms.clearKibitzPane();
    parts_.serverPane.clear();
    // Whoever the rows show may leave while the client is offline; the records stay,
    // and the next login's who list brings back the players still there.
    parts_.rooms.clearPlayerLists();

    auto& flags = parts_.state.session;
    flags.initOutput = true;
    flags.isOnline = false;
    flags.isAway = false;
    flags.isReady = false;
    parts_.game.change(MatchChange::WentOffline);
    parts_.rooms.resetAutoInviteList();

    w.showOfflineControls();
    const QString status = statusPrefix + parts_.state.versionText;
    // Kept with the game's record of the status line, which its blink shows again.
    parts_.game.recordStatus(status);
    w.showOfflineStatus(status);

    // Before the rescue: a rescue that cannot be written must not leave a command of the
    // server on, nor the busy pointer, while the client is offline.
    w.showOfflineMenus();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    keepUnsavedLines();
}

void OfflineState::keepUnsavedLines()
{
    auto& gameLog = parts_.state.matchLines.gameLog;
    if (parts_.state.settings.prfSaveAll && !gameLog.isEmpty()) {
        const auto written = rescueToOopsLog(parts_.paths.logFolder(), gameLog, parts_.clock());
        if (!written.error.isEmpty()) {
            parts_.reporter.message(neutralizeFailed + written.error);
            return;
        }
        gameLog.clear();
        parts_.reporter.message(oopsLogHoldsLines);
    }
}
