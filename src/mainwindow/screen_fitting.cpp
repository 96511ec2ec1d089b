#include "mainwindow/screen_fitting.h"
#include "base/settings.h"
#include <QScreen>
#include <QWidget>
#include <algorithm>

QMargins ScreenFitting::frameAround() const
{
    const QRect frame = window_.frameGeometry();
    const QRect inner = window_.geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

QSize ScreenFitting::largestOnScreen() const
{
    const QScreen* screen = window_.screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().size().shrunkBy(frameAround()).expandedTo(QSize(1, 1));
}

void ScreenFitting::fit()
{
    const QScreen* screen = window_.screen();
    if (!screen || settings_.prfFullScreen || (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QSize largest = largestOnScreen();
    if (window_.width() > largest.width() || window_.height() > largest.height())
        window_.resize(window_.size().boundedTo(largest));
    const QRect available = screen->availableGeometry();
    const QRect frame = window_.frameGeometry();
    const QPoint inside(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()),
                        std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    if (inside != frame.topLeft())
        window_.move(inside);
}

void ScreenFitting::applyRegularSize(int twipsPerPixel)
{
    const int t = std::max(1, twipsPerPixel);
    const QSize size(settings_.prfRegSizex / t, settings_.prfRegSizey / t);
    if (size.isEmpty())
        return;
    window_.resize(size.boundedTo(largestOnScreen()));
    fit();
}

bool ScreenFitting::frameChanged()
{
    const QMargins frame = frameAround();
    if (frame == fittedFrame_)
        return false;
    fittedFrame_ = frame;
    return true;
}
