#pragma once
// The main window as the server session sees it: its status line, clock, player lists,
// buttons and menus of the online and offline states.
#include "session/session_ui.h"
#include "mainwindow/wait_cursor.h"
#include "platform/sound_module.h"
#include <functional>
#include <memory>

class BoardServices;
class LobbyServices;
class MainWindow;
class Records;

class WindowSessionUi : public SessionUi {
public:
    WindowSessionUi(MainWindow& window, BoardServices& board, LobbyServices& lobby, Records& records);
    ~WindowSessionUi() override;

    // Who opens the account dialog; nothing opens while it is not set.
    std::function<void()> accountDialogOpener;

    QWidget* window() override;
    void setStatus(const QString& text) override;
    // Who starts the status blink, the game's timer; nothing blinks while it is not set.
    std::function<void()> statusBlinkStarter;
    void startStatusBlink() override
    {
        if (statusBlinkStarter)
            statusBlinkStarter();
    }
    void setBusyCursor(bool busy) override;
    void showClock(const QString& text) override;
    void showActivityIcon(int phase) override;
    void showPlayerLists(bool visible) override;
    void clearPlayerLists() override;
    void setReadyPicture(bool ready) override;
    QString opponentName() const override;
    // Whether the records' progress window is on screen; asking never creates it.
    std::function<bool()> progressWindowShown;
    bool progressWindowVisible() const override { return progressWindowShown && progressWindowShown(); }
    void clearForNewMatch() override;
    void showShoutPane() override;
    void enterOnlineMode() override;
    void setExitButtonCaption(const QString& caption) override;
    void exitProgram() override;
    void setConnectMenuEnabled(bool connectEnabled) override;
    void showEmptyBoard() override;
    void releaseOfflineMatch() override;
    void reloadCannedMenus() override;
    void openAccountDialog() override;
    void playConnectMusic(const QString& path) override;
    void neutralizeSettings() override;

private:
    MainWindow& window_;
    BoardServices& board_;
    LobbyServices& lobby_;
    Records& records_;
    std::unique_ptr<SoundOutput> music_;
    WaitCursor cursor_;
};
