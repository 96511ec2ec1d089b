#pragma once
// The room a window has on its screen: the largest inner size at which the window with
// its frame fits the screen's free area, and whether its frame lies inside that area.
#include <QScreen>
#include <QWidget>

inline QSize roomOnScreen(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QSize around = frame.size() - inner.size();
    return window.screen()->availableGeometry().size() - around;
}

inline bool frameOnScreen(const QWidget& window)
{
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}
