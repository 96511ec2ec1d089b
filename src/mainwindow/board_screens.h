#pragma once
// The board's screens in the main window: the board widget and the full-screen window over
// one board display, and the sounds the board plays; started by the window's load step.
#include "display/board_display.h"
#include "display/board_widget.h"
#include "display/frame_clock.h"
#include "display/full_screen_window.h"
#include "display/geometry.h"
#include "game/game_ports.h"
#include "mainwindow/window_board.h"
#include <QPointer>
#include <functional>
#include <memory>

class MainWindow;
class ServerLink;
class Reporter;
struct DataPaths;
struct ProgramState;
class SoundPlayer;

class BoardScreens : public WindowBoard {
public:
    // The full-screen window's kibitz line sends to `server`. The board's sounds go to
    // `sound` when given, else to the platform's player.
    BoardScreens(Reporter& reporter, ProgramState& state, const DataPaths& paths, ServerLink& server,
                 int screenWidthPixels, SoundPlayer* sound = nullptr);
    ~BoardScreens() override;

    // Makes the display over the program's state and puts its screen in the window.
    void attach(MainWindow& window);
    BoardDisplay* display() const { return display_.get(); }
    // The checker places' geometry as the board uses it now.
    const Geometry& geometry() const { return geometry_; }
    BoardWidget* widget() const { return widget_; }
    SoundPlayer& sound() const { return *sound_; }
    // The full-screen window, made the first time full-screen mode is entered; else null.
    FullScreenWindow* fullScreenWindow() const { return fullScreen_; }
    // Runs once the full-screen window exists (at once when it does already): the
    // lobby puts its player grid into the window's player pane.
    void whenFullScreenMade(std::function<void(FullScreenWindow&)> step);
    // The menu item's switch between the two modes.
    void toggleFullScreen();

    // WindowBoard
    QString setNewBoardStyle(const QString& name) override;
    QString readGeometry() override;
    void initAnimDelay() override;
    // Shows the board full screen and shrinks the window to the menu window.
    void showFullScreenOn() override;
    QRect showFullScreenOff() override;
    void hideFullScreenWindow() override;
    QSize boardSize() const override;
    void showEmptyBoard() override;
    // The activity icon is drawn by the connection's timer once the display draws it.
    void showActivityIcon(int) override {}
    void describeBoardSoon() override;

private:
    FullScreenWindow& makeFullScreenWindow();
    void setFullScreenCaption(const QString& caption);

    Reporter& reporter_;
    ProgramState& state_;
    const DataPaths& paths_;
    ServerLink& server_;
    QString programFolder_;
    int screenWidthPixels_;
    MainWindow* window_ = nullptr;
    Geometry geometry_;
    SteadyFrameClock clock_;
    std::unique_ptr<SoundPlayer> ownSound_;
    SoundPlayer* sound_;
    std::unique_ptr<BoardDisplay> display_;
    QPointer<BoardWidget> widget_;  // owned by the window once attached
    QPointer<FullScreenWindow> fullScreen_;   // a window of its own; deleted with the display
    std::function<void(FullScreenWindow&)> fullScreenMade_;
};
