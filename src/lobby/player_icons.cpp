#include "lobby/player_icons.h"
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace {

constexpr int S = kPlayerPictureSize;

// Rating bands: six bars rising left to right, as many filled as the band's number,
// in a colour that warms from grey to gold.
QPixmap ratingBand(int band)
{
    static const std::array<QColor, 6> colours{QColor(130, 130, 130), QColor(60, 160, 80),  QColor(40, 150, 170),
                                               QColor(50, 100, 210),  QColor(150, 70, 190), QColor(215, 160, 20)};
    QPixmap pixmap(S, S);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor colour = colours[band - 1];
    for (int i = 0; i < 6; ++i) {
        const int height = 3 + i * 2;
        const QRectF bar(0.5 + i * 2.6, S - 1 - height, 1.8, height);
        p.fillRect(bar, i < band ? colour : QColor(215, 215, 215));
    }
    return pixmap;
}

QPixmap status(PlayerPicture which)
{
    QPixmap pixmap(S, S);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2.5, 2.5, S - 5, S - 5);
    switch (which) {
    case PlayerPicture::Ready:
        p.setPen(QPen(QColor(20, 110, 40), 1));
        p.setBrush(QColor(40, 190, 70));
        p.drawEllipse(r);
        break;
    case PlayerPicture::Playing: {
        // A die: a rounded square with two pips.
        p.setPen(QPen(QColor(150, 70, 0), 1));
        p.setBrush(QColor(240, 140, 30));
        p.drawRoundedRect(r, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(5.5, 5.5), 1.6, 1.6);
        p.drawEllipse(QPointF(S - 5.5, S - 5.5), 1.6, 1.6);
        break;
    }
    case PlayerPicture::Idle:
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.setBrush(QColor(225, 225, 225));
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case PlayerPicture::Friend: {
        // A five-pointed star.
        QPainterPath star;
        const QPointF c(S / 2.0, S / 2.0 + 0.5);
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? S / 2.0 - 0.5 : S / 4.6;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const QPointF point(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(170, 110, 0), 1));
        p.setBrush(QColor(255, 200, 30));
        p.drawPath(star);
        break;
    }
    }
    return pixmap;
}

} // namespace

QIcon playerPicture(int number)
{
    static std::array<QIcon, 11> pictures;
    if (number < 1 || number > 10)
        return QIcon();
    QIcon& icon = pictures[number];
    if (icon.isNull())
        icon = QIcon(number <= 6 ? ratingBand(number) : status(static_cast<PlayerPicture>(number)));
    return icon;
}
