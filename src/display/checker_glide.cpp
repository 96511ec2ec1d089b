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
    if (m_empty.isNull())
        return;
    // About two pixels per frame along the longer axis; the last frame is the destination.
    const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    const bool animated = c == Black ? m_settings.prfAnimateCheckersB : m_settings.prfAnimateCheckersW;
    const int frames = animated ? roundHalfEven(length / 2.0) : 0;
    const auto period = kSpeedUnit * std::max(0, m_settings.prfAnimDelay);

    QRect previous;
    FrameClock::TimePoint deadline = m_clock.now();
    for (int k = 1; k <= frames; ++k) {
        const QPoint at(from.x() + roundHalfEven(double(to.x() - from.x()) * k / frames),
                        from.y() + roundHalfEven(double(to.y() - from.y()) * k / frames));
        const QRect sprite(at, m_checkerSize);
        // The frame goes to the visible picture only; the working copy keeps the board
        // without the gliding checker.
        const QImage under = m_buffer.copy(sprite);
        QPainter(&m_buffer).drawImage(at, m_sprites.standing[c]);
        const QRect changed = previous.isNull() ? sprite : sprite.united(previous);
        show(changed, true);
        QPainter restore(&m_buffer);
        restore.setCompositionMode(QPainter::CompositionMode_Source);
        restore.drawImage(at, under);
        restore.end();
        previous = sprite;
        deadline += period;
        m_clock.sleepUntil(deadline);
    }

    drawChecker(m_buffer, c, to.x(), to.y());
    const QRect landed(to, m_checkerSize.expandedTo(m_sprites.tray[c].size()));
    show(previous.isNull() ? landed : landed.united(previous));
}

void BoardDisplay::initAnimDelay()
{
    const int across = std::abs(m_places.at(1, 1).x - m_places.at(12, 1).x);
    const int frames = std::max(1, roundHalfEven(across / 2.0));
    m_settings.prfAnimDelay = roundHalfEven(double(kAcrossTheBoard / kSpeedUnit) / frames);
    const int d = m_settings.prfAnimDelay;
    m_settings.prfScrollVal = d <= 500 ? 1000 - d : d <= 750 ? 400 : 250;
    m_settings.isAnimInit = true;
}
