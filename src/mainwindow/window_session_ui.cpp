#include "mainwindow/window_session_ui.h"
#include "mainwindow/window_board.h"
#include "game/game_state.h"
#include "display/activity_icon.h"
#include "mainwindow/main_window.h"
#include "mainwindow/offline_state.h"
#include "mainwindow/record_windows.h"
#include "mainwindow/server_pane.h"
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QUrl>

WindowSessionUi::WindowSessionUi(MainWindow& window, WindowBoard& board, const RecordWindows& records,
                                 OfflineState& offline)
    : window_(window)
    , board_(board)
    , records_(records)
    , offline_(offline)
{
}

WindowSessionUi::~WindowSessionUi() = default;

bool WindowSessionUi::progressWindowVisible() const
{
    return records_.progressShown();
}

void WindowSessionUi::setBusyCursor(bool busy)
{
    cursor_.set(busy);
}

void WindowSessionUi::showClock(const QString& text)
{
    window_.label(WindowLabel::Clock)->setText(text);
}

void WindowSessionUi::showActivityIcon(int phase)
{
    window_.activityIcon().showDataArrival(phase);
}

void WindowSessionUi::showReady(bool ready)
{
    window_.setReadyPicture(ready);
}

void WindowSessionUi::clearServerPane()
{
    window_.serverPane().clear();
}

void WindowSessionUi::setFullScreenStatus(const QString& text)
{
    board_.showFullScreenStatus(text);
}

void WindowSessionUi::showShoutPane()
{
    window_.shoutsPane().show();
}

void WindowSessionUi::enterOnlineMode()
{
    window_.enterOnlineMode();
}

void WindowSessionUi::setExitButtonCaption(const QString& caption)
{
    window_.button(Control::ExitButton)->setText(caption);
}

void WindowSessionUi::exitProgram()
{
    window_.close();
}

void WindowSessionUi::setConnectMenuEnabled(bool connectEnabled)
{
    window_.setCommandEnabled(Control::Connect, connectEnabled);
    window_.setCommandEnabled(Control::Disconnect, !connectEnabled);
}

void WindowSessionUi::showEmptyBoard()
{
    board_.showEmptyBoard();
}

void WindowSessionUi::neutralizeSettings()
{
    offline_.enter();
}

void WindowSessionUi::keepOfflineLines()
{
    offline_.keepUnsavedLines();
}
