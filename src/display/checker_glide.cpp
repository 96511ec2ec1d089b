#include "display/board_display.h"

#include "base/settings.h"

#include <QPainter>
#include <cstdlib>

namespace {

// One unit of the stored speed is ten microseconds per frame.
constexpr std::chrono::microseconds kSpeedUnit{10};
// A glide across the board at the calibrated speed takes this long.
constexpr std::chrono::microseconds kAcrossTheBoard{500000};

} // namespace

void BoardDisplay::animateBlackChecker(QPoint from, QPoint to)
{
    animate(Black, from, to);
}

void BoardDisplay::animateWhiteChecker(QPoint from, QPoint to)
{
    animate(White, from, to);
}

void BoardDisplay::animate(Colour c, QPoint from, QPoint to)
{
    if (empty_.isNull())
        return;
    // About two pixels per frame along the longer axis; the last frame is the destination.
    const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    const bool animated = c == Black ? settings_.prfAnimateCheckersB : settings_.prfAnimateCheckersW;
    const int frames = animated ? roundHalfEven(length / 2.0) : 0;
    const auto period = kSpeedUnit * std::max(0, settings_.prfAnimDelay);

    QRect previous;
    FrameClock::TimePoint deadline = clock_.now();
    for (int k = 1; k <= frames; ++k) {
        const QPoint at(from.x() + roundHalfEven(double(to.x() - from.x()) * k / frames),
                        from.y() + roundHalfEven(double(to.y() - from.y()) * k / frames));
        const QRect sprite(at, checkerSize_);
        // The frame goes to the visible picture only; the working copy keeps the board
        // without the gliding checker.
        const QImage under = buffer_.copy(sprite);
        QPainter(&buffer_).drawImage(at, sprites_.standing[c]);
        const QRect changed = previous.isNull() ? sprite : sprite.united(previous);
        show(changed, true);
        QPainter restore(&buffer_);
        restore.setCompositionMode(QPainter::CompositionMode_Source);
        restore.drawImage(at, under);
        restore.end();
        previous = sprite;
        deadline += period;
        clock_.sleepUntil(deadline);
    }

    drawChecker(buffer_, c, to.x(), to.y());
    const QRect landed(to, checkerSize_.expandedTo(sprites_.tray[c].size()));
    show(previous.isNull() ? landed : landed.united(previous));
}

void BoardDisplay::initAnimDelay()
{
    const int across = std::abs(places_.at(1, 1).x - places_.at(12, 1).x);
    const int frames = std::max(1, roundHalfEven(across / 2.0));
    settings_.prfAnimDelay = roundHalfEven(double(kAcrossTheBoard / kSpeedUnit) / frames);
    const int d = settings_.prfAnimDelay;
    settings_.prfScrollVal = d <= 500 ? 1000 - d : d <= 750 ? 400 : 250;
    settings_.isAnimInit = true;
}
