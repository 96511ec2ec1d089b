#pragma once
// The drawn board in the main window: the board display, its screen in the window, and
// the sounds it plays, started by the window's load step.
#include "display/board_display.h"
#include "display/board_widget.h"
#include "display/frame_clock.h"
#include "display/geometry.h"
#include "shell/mainwindow/board_services.h"
#include <QPointer>
#include <memory>

class MainWindow;
class Reporter;
class SoundPlayer;

class DisplayBoard : public BoardServices, public BoardHost {
public:
    DisplayBoard(Reporter& reporter, QString programFolder, int screenWidthPixels);
    ~DisplayBoard() override;

    // Makes the display over the window's shared state and puts its screen in the window.
    void attach(MainWindow& window);
    BoardDisplay* display() const { return display_.get(); }
    BoardWidget* widget() const { return widget_; }
    SoundPlayer& sound() const { return *sound_; }
    // The game's host of the board; until one is set the board's requests change nothing.
    void setHost(BoardHost* host) { host_ = host; }

    // BoardServices
    QString setNewBoardStyle(const QString& name) override;
    QString readGeometry() override;
    void initAnimDelay() override;
    // There is no full-screen window yet: the board stays in the main window.
    void showFullScreenOn() override {}
    QRect showFullScreenOff() override { return {}; }
    void hideFullScreenWindow() override {}
    QSize boardSize() const override;
    void showEmptyBoard() override;
    // The activity icon is drawn by the connection's timer once the display draws it.
    void showActivityIcon(int) override {}

    // BoardHost: handed on to the game's host.
    void applyDeadCubeRule() override;
    void rollShown(bool localSide) override;

private:
    Reporter& reporter_;
    QString programFolder_;
    int screenWidthPixels_;
    MainWindow* window_ = nullptr;
    Geometry geometry_;
    SteadyFrameClock clock_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<BoardDisplay> display_;
    QPointer<BoardWidget> widget_;  // owned by the window once attached
    BoardHost* host_ = nullptr;
};
