#include "board_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

namespace art {
namespace {

// A raised edge: light on the upper left, dark on the lower right (or the other way
// round for a recess).
void bevel(QPainter& p, const QRect& r, bool raised, int alpha)
{
    const QColor light(255, 240, 210, alpha);
    const QColor dark(0, 0, 0, alpha + 30 > 255 ? 255 : alpha + 30);
    const QRectF f = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(raised ? light : dark, 1.0));
    p.drawLine(f.topLeft(), f.topRight());
    p.drawLine(f.topLeft(), f.bottomLeft());
    p.setPen(QPen(raised ? dark : light, 1.0));
    p.drawLine(f.bottomLeft(), f.bottomRight());
    p.drawLine(f.topRight(), f.bottomRight());
}

void fillField(QImage& img, const QRect& r, const Style& s, uint32_t seed)
{
    if (s.palette.fieldKind == FieldKind::Cloth)
        fillCloth(img, r, s.palette.fieldCloth, seed);
    else
        fillWood(img, r, s.palette.fieldWood, seed);
}

void paintPoint(QPainter& p, const QRectF& slot, bool pointingDown, int length, const QColor& colour,
                const QColor& edge)
{
    const double base = pointingDown ? slot.top() : slot.bottom() + 1.0;
    const double tip = pointingDown ? base + length : base - length;
    const double inset = 1.0;
    QPolygonF tri;
    tri << QPointF(slot.left() + inset, base) << QPointF(slot.right() + 1.0 - inset, base)
        << QPointF(slot.center().x() + 0.5, tip);
    QLinearGradient g(QPointF(0, base), QPointF(0, tip));
    g.setColorAt(0.0, shade(colour, 1.08));
    g.setColorAt(1.0, shade(colour, 0.86));
    QColor outline = edge;
    outline.setAlpha(150);
    p.setPen(QPen(outline, 1.0));
    p.setBrush(g);
    p.drawPolygon(tri);
}

void paintPoints(QPainter& p, const Style& s)
{
    const Layout& l = s.layout;
    const int len = l.pointLength();
    for (int i = 0; i < 12; ++i) {
        const QRect field = i < 6 ? l.leftField() : l.rightField();
        const int column = i % 6;
        const QRectF slot(field.left() + column * l.pitch(), field.top(), l.pitch(), field.height());
        // Points 13..24 run along the top from the left; 12..1 along the bottom. The
        // colours alternate, and the point across the board has the other colour.
        const bool a = (i % 2) == 0;
        paintPoint(p, slot, true, len, a ? s.palette.pointA : s.palette.pointB, s.palette.pointEdge);
        paintPoint(p, slot, false, len, a ? s.palette.pointB : s.palette.pointA, s.palette.pointEdge);
    }
}

// Soft light on the playing area, brightest near the middle, so the board does not
// look flat.
void paintLight(QPainter& p, const QRect& r)
{
    QRadialGradient light(r.center(), r.width() * 0.75);
    light.setColorAt(0.0, QColor(255, 255, 240, 26));
    light.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.fillRect(r, light);
}

}  // namespace

QImage paintBoard(const Style& s)
{
    const Layout& l = s.layout;
    QImage img(l.width(), l.height, QImage::Format_RGB32);
    fillWood(img, img.rect(), s.palette.frame, s.seed);

    // The bar is one long piece, with its grain running down.
    WoodLook barWood = s.palette.frame;
    barWood.verticalGrain = true;
    fillWood(img, l.barRect(), barWood, s.seed + 1);

    fillField(img, l.leftField(), s, s.seed + 2);
    fillField(img, l.rightField(), s, s.seed + 3);
    fillCloth(img, l.trayRect(true), s.palette.trayCloth, s.seed + 4);
    fillCloth(img, l.trayRect(false), s.palette.trayCloth, s.seed + 4);
    WoodLook channelWood = s.palette.frame;
    channelWood.light = shade(channelWood.light, 0.8);
    channelWood.dark = shade(channelWood.dark, 0.8);
    channelWood.verticalGrain = true;
    fillWood(img, l.cubeChannel(), channelWood, s.seed + 5);

    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintPoints(p, s);
        paintLight(p, l.leftField());
        paintLight(p, l.rightField());
    }

    const int depth = std::max(4, l.frame / 2);
    innerShadow(img, l.leftField(), depth, 0.45);
    innerShadow(img, l.rightField(), depth, 0.45);
    innerShadow(img, l.trayRect(true), depth, 0.55);
    innerShadow(img, l.trayRect(false), depth, 0.55);
    innerShadow(img, l.cubeChannel(), 3, 0.5);

    QPainter p(&img);
    bevel(p, img.rect(), true, 90);
    bevel(p, img.rect().adjusted(1, 1, -1, -1), true, 40);
    bevel(p, l.leftField().adjusted(-1, -1, 1, 1), false, 70);
    bevel(p, l.rightField().adjusted(-1, -1, 1, 1), false, 70);
    bevel(p, l.trayRect(true).adjusted(-1, -1, 1, 1), false, 70);
    bevel(p, l.trayRect(false).adjusted(-1, -1, 1, 1), false, 70);
    bevel(p, l.cubeChannel().adjusted(-1, -1, 1, 1), false, 60);
    bevel(p, QRect(l.barRect().left(), l.frame, l.bar, l.height - 2 * l.frame), true, 50);
    // The hinge line down the middle of the bar.
    const int mid = l.barRect().center().x();
    p.setPen(QPen(QColor(0, 0, 0, 90), 1.0));
    p.drawLine(mid, 1, mid, l.height - 2);
    p.setPen(QPen(QColor(255, 240, 210, 40), 1.0));
    p.drawLine(mid + 1, 1, mid + 1, l.height - 2);
    return img;
}

QImage paintPanel(const Style& s, int height)
{
    QImage img(s.layout.width(), height, QImage::Format_RGB32);
    fillWood(img, img.rect(), s.palette.panel, s.seed + 9);
    // A light wash over the wood keeps the labels on it readable.
    QPainter p(&img);
    QColor tint = s.palette.panelTint;
    tint.setAlphaF(s.palette.panelTintStrength);
    p.fillRect(img.rect(), tint);
    bevel(p, img.rect(), true, 80);
    return img;
}

}  // namespace art
