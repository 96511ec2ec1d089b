#pragma once
// What the main window's start and exit ask of the board display.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

class WindowBoard {
public:
    virtual ~WindowBoard() = default;
    // The board's screen, which the window places where the board shows and gives
    // back when it goes.
    virtual QWidget& boardWidget() = 0;
    // Loads the board style (the stored one when the name is empty). Returns what is
    // missing, or empty text.
    virtual QString setNewBoardStyle(const QString& name) = 0;
    // Reads the style's checker places ("data.txt").
    virtual QString readGeometry() = 0;
    // Calibrates the checker animation once.
    virtual void initAnimDelay() = 0;
    // The board full screen, the main window shrunk to the menu strip over it.
    virtual void showFullScreenOn(QWidget& menuWindow, const QSize& toolbarPixels) = 0;
    // The main window back at its regular place; false when full screen was never shown.
    virtual bool showFullScreenOff(QWidget& menuWindow) = 0;
    virtual void hideFullScreenWindow() = 0;
    // The full-screen window shown again as it was left (the main window restored from
    // its minimised state); nothing when it was never made.
    virtual void showFullScreenWindow() = 0;
    // The style's pictures around the board: the lower panel's ("picTray.jpg"), null
    // when the style has none, and the player list's background ("pics/back.jpg").
    virtual QImage lowerPanelPicture() const { return {}; }
    virtual QImage playerListPicture() const { return {}; }
    // The board's size in pixels, fixed by the style; empty before a style is loaded.
    virtual QSize boardSize() const = 0;
    // The board without checkers, dice or cube.
    virtual void showEmptyBoard() = 0;
    // The background pictures the full-screen window offers (its file names), and the
    // one chosen by its caption; none before that window was first shown.
    virtual QStringList backgroundChoices() const = 0;
    virtual void chooseBackground(const QString& caption) = 0;
    // The full-screen window's status line shows the text (each server line while the
    // board is full screen); nothing while that window was never made.
    virtual void showFullScreenStatus(const QString& text) = 0;
    // The board's labels changed: the board's description for a screen reader, which
    // names the players, the score and the pips, follows.
    virtual void describeBoardSoon() {}
};
