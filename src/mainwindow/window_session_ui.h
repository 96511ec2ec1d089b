#pragma once
// The main window as the server session shows things in it: its clock, activity icon,
// player-list place, ready picture, and the buttons and menus of the online and
// offline states.
#include "session/session_ui.h"
#include "mainwindow/wait_cursor.h"
#include "platform/sound_module.h"
#include <functional>
#include <memory>

class WindowBoard;
class MainWindow;

class WindowSessionUi : public SessionUi {
public:
    WindowSessionUi(MainWindow& window, WindowBoard& board);
    ~WindowSessionUi() override;

    // Who opens the account dialog; nothing opens while it is not set.
    std::function<void()> accountDialogOpener;
    // Whether the records' progress window is on screen; asking never creates it.
    std::function<bool()> progressWindowShown;

    QWidget* window() override;
    void setBusyCursor(bool busy) override;
    void showClock(const QString& text) override;
    void showActivityIcon(int phase) override;
    void showPlayerLists(bool visible) override;
    void clearPlayerCounters() override;
    void showReady(bool ready) override;
    bool progressWindowVisible() const override { return progressWindowShown && progressWindowShown(); }
    void clearServerPane() override;
    // There is no full-screen window: the main window's status line is the only one.
    void setFullScreenStatus(const QString&) override {}
    void showShoutPane() override;
    void enterOnlineMode() override;
    void setExitButtonCaption(const QString& caption) override;
    void exitProgram() override;
    void setConnectMenuEnabled(bool connectEnabled) override;
    void showEmptyBoard() override;
    void openAccountDialog() override;
    void playConnectMusic(const QString& path) override;
    void neutralizeSettings() override;

private:
    MainWindow& window_;
    WindowBoard& board_;
    std::unique_ptr<SoundOutput> music_;
    WaitCursor cursor_;
};
