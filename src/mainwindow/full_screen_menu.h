#pragma once
// Menu "Full Screen" of Options: the board full screen and the main window as its menu
// strip, or back; and "Background Image", the pictures the full-screen window offers,
// enabled only while the board is full screen.
#include <QRect>

struct Settings;
class ControlRegistry;
class QMenu;
class QWidget;
class ScreenFitting;
class WindowBoard;

struct FullScreenMenuParts {
    QWidget& window;    // the main window, which becomes the menu strip
    QWidget& toolbar;   // the strip's height is the toolbar's
    WindowBoard& board;
    const Settings& settings;
    ControlRegistry& controls;
    ScreenFitting& fit;
};

class FullScreenMenu {
public:
    explicit FullScreenMenu(FullScreenMenuParts parts) : parts_(parts) {}

    // The full-screen switch and the background pictures, the first item reading
    // "empty" and the others hidden until the pictures fill them.
    void addItems(QMenu& options);
    // The menu item: full screen on, or back.
    void toggle();
    // Shows the board full screen.
    void enter();
    // Back to the regular window; its geometry in twips, empty when full screen was
    // never shown.
    QRect leave();
    // Full screen ends as its menu item ends it, when it is on (a new board style).
    void end();
    QMenu& backgrounds() const { return *backgrounds_; }

private:
    void fillBackgrounds();

    FullScreenMenuParts parts_;
    QMenu* backgrounds_ = nullptr;
};
