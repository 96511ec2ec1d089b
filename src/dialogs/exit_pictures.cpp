#include "dialogs/exit_pictures.h"
#include <QPainter>

namespace {
constexpr int kSize = 32;

QPixmap badge(const QColor& colour, const QString& glyph)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(1, 1, kSize - 2, kSize - 2);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return pixmap;
}
} // namespace

QPixmap exitPicture(int number)
{
    switch (number) {
    case 1: return badge(QColor(0x1f, 0x5f, 0xbf), QStringLiteral("i"));
    case 2: return badge(QColor(0x2f, 0x8f, 0x3f), QStringLiteral("?"));
    case 3: return badge(QColor(0xb0, 0x20, 0x20), QString(QChar(0x2660)));  // a card's spade: the games page
    case 4: return badge(QColor(0xd0, 0x80, 0x10), QStringLiteral("!"));
    case 5: return badge(QColor(0x60, 0x30, 0x90), QString(QChar(0x2605)));
    default: return {};
    }
}

QPixmap exitUpdateIcon()
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x90, 0x40));
    // A downward arrow over a tray.
    painter.drawRect(12, 3, 8, 14);
    painter.drawPolygon(QPolygon({QPoint(5, 15), QPoint(27, 15), QPoint(16, 26)}));
    painter.drawRect(4, 27, 24, 3);
    return pixmap;
}
