#pragma once
// Events as the window system brings them: queued and handled by the event loop, as a
// window manager's are, where the test library sends its events straight to a window.
// These are Qt's own entries for its platform plugins, which Qt exports among its
// private functions; only their declarations are written here.
class QWindow;

class QWindowSystemInterface {
public:
    struct AsynchronousDelivery;
    template <typename Delivery>
    static bool handleCloseEvent(QWindow* window);
};

// The window manager's close request (the title bar's close button).
inline void windowManagerCloses(QWindow* window)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(window);
}
