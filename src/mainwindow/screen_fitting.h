#pragma once
// The main window within its screen's free area, its frame included: made smaller where
// it is larger, moved where it stands out. The window manager tells the frame's size
// only once the window is on the screen, so the window is fitted again when it changes.
#include <QMargins>
#include <QSize>

struct Settings;
class QWidget;

class ScreenFitting {
public:
    ScreenFitting(QWidget& window, const Settings& settings) : window_(window), settings_(settings) {}

    // The largest inner size at which the window with its frame fits the screen's free area.
    QSize largestOnScreen() const;
    // Fits the window; not in full screen, where the window is the menu strip the
    // full-screen window places, nor while maximized.
    void fit();
    // The stored regular size, or none, fitted into the screen the window opens on.
    void applyRegularSize(int twipsPerPixel);
    // True once when the frame differs from the one the window was last fitted with.
    bool frameChanged();

private:
    // The window's frame around its inner area; nothing before the window manager tells.
    QMargins frameAround() const;

    QWidget& window_;
    const Settings& settings_;
    QMargins fittedFrame_;
};
