/*
 * Paints the pictures that surround the board: the player-list background, full-screen backgrounds
 * in three looks and the desktop icon. Each picture is built in its own image and painter, and the
 * wood and cloth helpers get fixed seeds for their textures. paintBackground chooses the look from
 * Background::look. Functions here share no state of their own, and main runs paintBackground for
 * several backgrounds at once.
 */
#include "scenery_art.h"

#include "texture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

namespace art {
namespace {

// Stored as a plain int in Background::look; paintBackground draws walnut for any value other than
// Baize or Dusk.
enum Look { Walnut, Baize, Dusk };

void vignette(QPainter& p, const QRect& r, int alpha)
{
    // The radius is 0.55 of the diagonal, so the corners, at half the diagonal, fall near 0.91 of
    // the gradient: 1920 x 1200 gives about 1245. The centre stays clear, alpha / 4 is reached at
    // 0.6, and full alpha at the edge.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.55);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.6, QColor(0, 0, 0, alpha / 4));
    g.setColorAt(1.0, QColor(0, 0, 0, alpha));
    p.fillRect(r, g);
}

QImage walnut(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    // A table of planks: each plank its own stretch of grain, with a dark seam.
    const int plank = std::max(120, size.height() / 7);
    const WoodLook wood{QColor(124, 76, 42), QColor(70, 38, 20), 6.0, 4.0, false, 2.0};
    for (int top = 0, i = 0; top < size.height(); top += plank, ++i)
        fillWood(img, QRect(0, top, size.width(), plank), wood, 101 + i * 7);
    QPainter p(&img);
    // Each seam between planks is a 2-pixel dark translucent line with a faint light line just
    // below it.
    for (int top = plank; top < size.height(); top += plank) {
        p.fillRect(QRect(0, top - 1, size.width(), 2), QColor(20, 10, 4, 170));
        p.fillRect(QRect(0, top + 1, size.width(), 1), QColor(255, 230, 200, 30));
    }
    vignette(p, img.rect(), 200);
    return img;
}

QImage baize(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    fillCloth(img, img.rect(), ClothLook{QColor(30, 96, 54), 0.06, 0.05}, 202);
    QPainter p(&img);
    // The light of a lamp above the table.
    QRadialGradient lamp(QPointF(size.width() * 0.5, size.height() * 0.42), size.width() * 0.6);
    lamp.setColorAt(0.0, QColor(255, 250, 220, 40));
    lamp.setColorAt(1.0, QColor(255, 250, 220, 0));
    p.fillRect(img.rect(), lamp);
    vignette(p, img.rect(), 220);
    return img;
}

QImage dusk(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(16, 22, 52));
    sky.setColorAt(0.6, QColor(58, 36, 86));
    sky.setColorAt(1.0, QColor(120, 60, 70));
    p.fillRect(img.rect(), sky);
    // Soft out-of-focus lights.
    p.setRenderHint(QPainter::Antialiasing);
    const Noise noise(303);
    const int lights = 46;
    // Each light reads five noise channels for its index. For grain values in 0..1, y falls in the
    // lower three quarters, the radius is 1.5 to 6.5 percent of the width, and alpha runs 40 to
    // 90.
    for (int i = 0; i < lights; ++i) {
        const double x = noise.grain(i, 1) * size.width();
        const double y = (0.25 + 0.75 * noise.grain(i, 2)) * size.height();
        const double r = (0.015 + 0.05 * noise.grain(i, 3)) * size.width();
        const QColor warm = mix(QColor(255, 196, 120), QColor(170, 190, 255), noise.grain(i, 4));
        QRadialGradient g(QPointF(x, y), r);
        QColor inner = warm;
        inner.setAlpha(40 + static_cast<int>(50 * noise.grain(i, 5)));
        QColor outer = warm;
        outer.setAlpha(0);
        g.setColorAt(0.0, inner);
        // Solid out to 0.8 of the radius and then fading to nothing, which gives the soft rim.
        g.setColorAt(0.8, inner);
        g.setColorAt(1.0, outer);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    vignette(p, img.rect(), 160);
    return img;
}

}  // namespace

QImage paintPlayerListBackground()
{
    // Stretched over the board when the player list shows: calm and light, so the
    // grid's text stays readable over it.
    const QSize size(800, 600);
    QImage img(size, QImage::Format_RGB32);
    fillCloth(img, img.rect(), ClothLook{QColor(226, 218, 198), 0.05, 0.03}, 404);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint pattern of board points along the top and the bottom.
    const int points = 16;
    // Sixteen points, each 50 wide; top triangles reach down to y = 180, and bottom ones rise to y
    // = 420.
    const double pitch = double(size.width()) / points;
    for (int i = 0; i < points; ++i) {
        const QColor c = (i % 2) ? QColor(150, 60, 50, 26) : QColor(60, 90, 70, 26);
        QPolygonF top;
        top << QPointF(i * pitch, 0) << QPointF((i + 1) * pitch, 0) << QPointF((i + 0.5) * pitch, size.height() * 0.3);
        QPolygonF bottom;
        bottom << QPointF(i * pitch, size.height()) << QPointF((i + 1) * pitch, size.height())
               << QPointF((i + 0.5) * pitch, size.height() * 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(top);
        // Bottom colours are swapped relative to the top, so facing points differ; alpha 26 keeps
        // them faint.
        p.setBrush((i % 2) ? QColor(60, 90, 70, 26) : QColor(150, 60, 50, 26));
        p.drawPolygon(bottom);
    }
    return img;
}

std::vector<Background> backgroundList()
{
    return {
        {QStringLiteral("1024.jpg"), QSize(1024, 768), Walnut},
        {QStringLiteral("1280.jpg"), QSize(1280, 1024), Walnut},
        {QStringLiteral("1440.jpg"), QSize(1440, 900), Walnut},
        {QStringLiteral("1600.jpg"), QSize(1600, 1200), Walnut},
        {QStringLiteral("1920.jpg"), QSize(1920, 1200), Walnut},
        {QStringLiteral("green baize.jpg"), QSize(1920, 1200), Baize},
        {QStringLiteral("dusk.jpg"), QSize(1920, 1200), Dusk},
    };
}

QImage paintBackground(const Background& b)
{
    switch (b.look) {
    case Baize:
        return baize(b.size);
    case Dusk:
        return dusk(b.size);
    default:
        return walnut(b.size);
    }
}

QImage paintIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // The geometry is in 256 design units, multiplied by s: size 128 gives s = 0.5, and the tile
    // spans 4 to 124.
    const double s = size / 256.0;
    // The board: a wooden tile with a green field and four points.
    QImage wood(size, size, QImage::Format_RGB32);
    // Wood and felt go into separate images and serve as brush textures, clipped by the rounded
    // rectangles.
    fillWood(wood, wood.rect(), WoodLook{QColor(128, 78, 42), QColor(66, 36, 18), 3.0, 5.0, false}, 505);
    QImage felt(size, size, QImage::Format_RGB32);
    fillCloth(felt, felt.rect(), ClothLook{QColor(34, 108, 60), 0.07, 0.05}, 506);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(8 * s, 8 * s, 240 * s, 240 * s);
    p.setPen(QPen(QColor(40, 20, 8), 3 * s));
    p.setBrush(QBrush(wood));
    p.drawRoundedRect(tile, 36 * s, 36 * s);
    const QRectF field(30 * s, 30 * s, 196 * s, 196 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(felt));
    p.drawRoundedRect(field, 14 * s, 14 * s);

    const QColor red(186, 44, 40);
    const QColor cream(236, 226, 196);
    // Four points per side, 49 units wide, inset 3 units on each side and 92 units long; colours
    // alternate and swap between the top and bottom rows.
    const double pitch = field.width() / 4.0;
    for (int i = 0; i < 4; ++i) {
        const double left = field.left() + i * pitch;
        QPolygonF down;
        down << QPointF(left + 3 * s, field.top()) << QPointF(left + pitch - 3 * s, field.top())
             << QPointF(left + pitch / 2, field.top() + 92 * s);
        QPolygonF up;
        up << QPointF(left + 3 * s, field.bottom()) << QPointF(left + pitch - 3 * s, field.bottom())
           << QPointF(left + pitch / 2, field.bottom() - 92 * s);
        p.setBrush(i % 2 ? cream : red);
        p.drawPolygon(down);
        p.setBrush(i % 2 ? red : cream);
        p.drawPolygon(up);
    }

    // The face gradient centres up and to the left for a lit look; the ring at 0.62 of the radius
    // marks the groove.
    auto checker = [&](QPointF c, double r, QColor body, QColor rim) {
        p.setPen(QPen(rim, 4 * s));
        QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
        g.setColorAt(0.0, shade(body, 1.2));
        g.setColorAt(1.0, shade(body, 0.75));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        p.setPen(QPen(shade(body, 0.7), 3 * s));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.62, r * 0.62);
    };
    checker(QPointF(92 * s, 168 * s), 36 * s, QColor(46, 46, 52), QColor(16, 16, 20));
    checker(QPointF(164 * s, 168 * s), 36 * s, QColor(240, 238, 230), QColor(140, 136, 126));

    // A die over the upper half.
    const QRectF die(98 * s, 52 * s, 64 * s, 64 * s);
    p.setPen(QPen(QColor(90, 84, 74), 3 * s));
    p.setBrush(QColor(248, 244, 234));
    p.drawRoundedRect(die, 12 * s, 12 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 28, 32));
    // Three pips on the diagonal at the quarter marks.
    for (const QPointF& at : {QPointF(0.25, 0.25), QPointF(0.5, 0.5), QPointF(0.75, 0.75)})
        p.drawEllipse(QPointF(die.left() + at.x() * die.width(), die.top() + at.y() * die.height()), 6.5 * s, 6.5 * s);
    return img;
}

}  // namespace art
