#include "platform/draw_transparent.h"
#include <QPainter>

QImage maskedSprite(const QImage& sprite, const QRect& spriteRect, const QColor& transparent)
{
    QImage result(spriteRect.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    const QRect inside = spriteRect.intersected(sprite.rect());
    if (inside.isEmpty())
        return result;
    const QImage part = sprite.copy(inside).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.rgb() & RGB_MASK;
    const QPoint offset = inside.topLeft() - spriteRect.topLeft();
    for (int row = 0; row < part.height(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(part.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(row + offset.y())) + offset.x();
        for (int column = 0; column < part.width(); ++column)
            to[column] = (from[column] & RGB_MASK) == key ? 0 : (from[column] | ~RGB_MASK);
    }
    return result;
}

void drawTransparent(QPaintDevice& output, const QImage& background, const QImage& sprite, const QRect& spriteRect,
                     int x, int y, const QColor& transparent)
{
    if (spriteRect.isEmpty())
        return;
    const QImage masked = maskedSprite(sprite, spriteRect, transparent);
    QPainter painter(&output);
    const QRect target(QPoint(x, y), spriteRect.size());
    if (static_cast<const QPaintDevice*>(&background) != &output) {
        // The background shows through: put its rectangle there first, unchanged.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(target.topLeft(), background, target);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter.drawImage(target.topLeft(), masked);
}
