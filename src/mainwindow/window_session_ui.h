#pragma once
// The main window as the server session shows things in it: its clock, activity icon,
// ready picture, and the buttons and menus of the online and offline states; and the
// program's offline reset.
#include "session/session_ui.h"
#include "mainwindow/wait_cursor.h"
#include <functional>

class WindowBoard;
class MainWindow;
class OfflineState;
class RecordWindows;

class WindowSessionUi : public SessionUi {
public:
    // The records' progress window is the one that may be on screen; the offline state
    // is the program's.
    WindowSessionUi(MainWindow& window, WindowBoard& board, const RecordWindows& records, OfflineState& offline);
    ~WindowSessionUi() override;

    void setBusyCursor(bool busy) override;
    void showClock(const QString& text) override;
    void showActivityIcon(int phase) override;
    void showReady(bool ready) override;
    bool progressWindowVisible() const override;
    void clearServerPane() override;
    void setFullScreenStatus(const QString& text) override;
    void showShoutPane() override;
    void enterOnlineMode() override;
    void setExitButtonCaption(const QString& caption) override;
    void exitProgram() override;
    void setConnectMenuEnabled(bool connectEnabled) override;
    void showEmptyBoard() override;
    void neutralizeSettings() override;
    void keepOfflineLines() override;

private:
    MainWindow& window_;
    WindowBoard& board_;
    const RecordWindows& records_;
    OfflineState& offline_;
    WaitCursor cursor_;
};
