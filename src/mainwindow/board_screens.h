#pragma once
// The board's screens: the board widget, which the main window places, and the
// full-screen window, both over one board display of the game's state, which plays its
// sounds on the player it is given. The main window's load step gives them their style.
#include "display/board_display.h"
#include "display/board_widget.h"
#include "display/frame_clock.h"
#include "display/full_screen_window.h"
#include "display/geometry.h"
#include "game/game_ports.h"
#include "mainwindow/window_board.h"
#include <QObject>
#include <QPointer>
#include <memory>

class Match;
class Reporter;
class ServerLink;
class ServerPaneUi;
class SoundPlayer;
struct DataPaths;
struct ProgramState;

struct BoardScreensParts {
    Reporter& reporter;
    ProgramState& state;
    const DataPaths& paths;
    const Match& game;          // the state the display draws
    ServerPaneUi& terminal;     // the display's errors
    ServerLink& server;         // the full-screen window's kibitz line sends to it
    int screenWidthPixels = 1024;
    SoundPlayer& sound;         // the board's sounds
};

class BoardScreens : public QObject, public WindowBoard {
    Q_OBJECT
public:
    explicit BoardScreens(BoardScreensParts parts);
    ~BoardScreens() override;

    BoardDisplay& display() { return *display_; }
    // The checker places' geometry as the board uses it now.
    const Geometry& geometry() const { return geometry_; }
    BoardWidget* widget() const { return widget_.get(); }
    SoundPlayer& sound() const { return parts_.sound; }
    // The full-screen window, made the first time full-screen mode is entered; else null.
    FullScreenWindow* fullScreenWindow() const { return fullScreen_; }

    // WindowBoard
    QWidget& boardWidget() override { return *widget_; }
    QString setNewBoardStyle(const QString& name) override;
    QString readGeometry() override;
    void initAnimDelay() override;
    void showFullScreenOn(QWidget& menuWindow, const QSize& toolbarPixels) override;
    bool showFullScreenOff(QWidget& menuWindow) override;
    void hideFullScreenWindow() override;
    void showFullScreenWindow() override;
    QSize boardSize() const override;
    QImage lowerPanelPicture() const override;
    QImage playerListPicture() const override;
    void showEmptyBoard() override;
    void showFullScreenStatus(const QString& text) override;
    QStringList backgroundChoices() const override;
    void chooseBackground(const QString& caption) override;
    void describeBoardSoon() override;

signals:
    // The full-screen window was made, the first time full screen is entered: the
    // lobby puts its player grid and the kibitz copy into it.
    void fullScreenMade(FullScreenWindow& full);

private:
    FullScreenWindow& makeFullScreenWindow(QWidget& menuWindow);

    BoardScreensParts parts_;
    Geometry geometry_;
    SteadyFrameClock clock_;
    std::unique_ptr<BoardDisplay> display_;
    std::unique_ptr<BoardWidget> widget_;     // the main window places it and gives it back
    QPointer<FullScreenWindow> fullScreen_;   // a window of its own; deleted with the display
};
