#include "sprite_art.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace art {
namespace {

// Sprites are painted with antialiasing onto a transparent sheet and then flattened:
// a pixel less than a quarter covered becomes the key colour, any other is blended
// over the sprite's own outline colour. The rim thus reads as a soft edge on any board
// and shows no fringe of the key colour or of one particular board. A blended pixel that happens to equal the key is nudged off it, or it would
// turn into a hole.
void flatten(QImage& img, const QRect& cell, QRgb key, const QColor& backdrop)
{
    const QRgb keyRgb = key & 0xFFFFFF;
    const QRgb nudged = keyRgb == 0 ? qRgb(1, 1, 1) : qRgb(254, 254, 254);
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb px = line[x];  // premultiplied
            const int a = qAlpha(px);
            if (a < 64) {
                line[x] = qRgb(qRed(keyRgb), qGreen(keyRgb), qBlue(keyRgb));
                continue;
            }
            const int inv = 255 - a;
            const QRgb out = qRgb(qRed(px) + backdrop.red() * inv / 255, qGreen(px) + backdrop.green() * inv / 255,
                                  qBlue(px) + backdrop.blue() * inv / 255);
            line[x] = (out & 0xFFFFFF) == keyRgb ? nudged : out;
        }
    }
}

// The outline colours the sprites are drawn with.
QColor dieOutline(const QColor& body) { return shade(body, 0.55); }
QColor cubeOutline(const QColor& face) { return shade(face, 0.45); }

void paintChecker(QPainter& p, const QRectF& r, const QColor& body, const QColor& rim)
{
    const QPointF c = r.center();
    const double radius = r.width() / 2.0;
    p.setPen(Qt::NoPen);
    // Rim: the checker's edge, darker than its face.
    p.setBrush(rim);
    p.drawEllipse(r);
    // The rim catches the light on its upper left, so a dark checker still shows its
    // edge on dark wood.
    QConicalGradient edge(c, 135.0);
    edge.setColorAt(0.0, shade(rim, 3.2));
    edge.setColorAt(0.25, rim);
    edge.setColorAt(0.75, rim);
    edge.setColorAt(1.0, shade(rim, 3.2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(edge), 1.0));
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
    // Face, lit from the upper left.
    QRadialGradient face(c - QPointF(radius * 0.35, radius * 0.4), radius * 1.25);
    face.setColorAt(0.0, shade(body, 1.18));
    face.setColorAt(0.55, body);
    face.setColorAt(1.0, shade(body, 0.78));
    p.setBrush(face);
    const double faceRadius = radius - std::max(1.2, radius * 0.09);
    p.drawEllipse(c, faceRadius, faceRadius);
    // The turned groove of a real checker, a ring at two thirds of the radius.
    const double groove = radius * 0.64;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(body, 0.72), std::max(1.0, radius * 0.07)));
    p.drawEllipse(c + QPointF(0.4, 0.4), groove, groove);
    p.setPen(QPen(shade(body, 1.22), std::max(0.8, radius * 0.045)));
    p.drawEllipse(c - QPointF(0.5, 0.5), groove, groove);
    p.setPen(Qt::NoPen);
}

QColor lighterCapped(const QColor& c, double factor)
{
    const QColor l = shade(c, factor);
    return QColor(std::min(l.red(), 250), std::min(l.green(), 250), std::min(l.blue(), 250));
}

void paintFlatChecker(QPainter& p, const QRectF& r, const QColor& body, const QColor& rim)
{
    QLinearGradient side(r.topLeft(), r.bottomLeft());
    side.setColorAt(0.0, lighterCapped(body, 1.2));
    side.setColorAt(0.45, body);
    side.setColorAt(1.0, shade(body, 0.7));
    p.setPen(QPen(rim, 1.0));
    p.setBrush(side);
    const double round = r.height() / 2.5;
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), round, round);
    // A fine line along the side: the edge of the checker's face.
    p.setPen(QPen(shade(body, 0.82), 1.0));
    p.drawLine(QPointF(r.left() + round, r.top() + r.height() * 0.34),
               QPointF(r.right() - round, r.top() + r.height() * 0.34));
}

void paintDie(QPainter& p, const QRectF& r, int value, const QColor& body, const QColor& pip, bool lightBody)
{
    const double size = r.width();
    const double round = size * 0.18;
    QLinearGradient shine(r.topLeft(), r.bottomRight());
    shine.setColorAt(0.0, lightBody ? lighterCapped(body, 1.03) : shade(body, 1.35));
    shine.setColorAt(1.0, shade(body, lightBody ? 0.9 : 0.8));
    p.setPen(QPen(dieOutline(body), std::max(1.0, size * 0.04)));
    p.setBrush(shine);
    p.drawRoundedRect(r.adjusted(0.7, 0.7, -0.7, -0.7), round, round);

    // Pip places on a 3 x 3 grid, by die value.
    static const std::array<std::array<int, 9>, 6> grid = {{
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0, 1},
        {1, 0, 0, 0, 1, 0, 0, 0, 1},
        {1, 0, 1, 0, 0, 0, 1, 0, 1},
        {1, 0, 1, 0, 1, 0, 1, 0, 1},
        {1, 0, 1, 1, 0, 1, 1, 0, 1},
    }};
    const double radius = size * 0.095;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        if (!grid[value - 1][i])
            continue;
        const QPointF at(r.left() + size * (0.25 + 0.25 * (i % 3)), r.top() + size * (0.25 + 0.25 * (i / 3)));
        // A drilled pip: a darker ring on a light die, a softer edge on a dark one.
        p.setBrush(lightBody ? shade(pip, 1.0) : pip);
        p.drawEllipse(at, radius, radius);
        p.setBrush(lightBody ? shade(pip, 1.6) : shade(pip, 0.86));
        p.drawEllipse(at + QPointF(radius * 0.2, radius * 0.2), radius * 0.45, radius * 0.45);
    }
}

void paintCubeFace(QPainter& p, const QRectF& r, const QString& text, const Palette& pal, bool crawford)
{
    const double size = r.width();
    const double round = size * 0.14;
    QLinearGradient shine(r.topLeft(), r.bottomRight());
    shine.setColorAt(0.0, lighterCapped(pal.cubeFace, 1.04));
    shine.setColorAt(1.0, shade(pal.cubeFace, 0.86));
    p.setPen(QPen(cubeOutline(pal.cubeFace), std::max(1.0, size * 0.04)));
    p.setBrush(shine);
    p.drawRoundedRect(r.adjusted(0.7, 0.7, -0.7, -0.7), round, round);
    // An inner border, as engraved on a doubling cube.
    p.setPen(QPen(shade(pal.cubeFace, 0.75), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(size * 0.12, size * 0.12, -size * 0.12, -size * 0.12), round * 0.6, round * 0.6);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(size * (text.size() > 1 ? 0.46 : 0.58)));
    font.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(font);
    p.setPen(crawford ? pal.crawfordInk : pal.cubeInk);
    p.drawText(r, Qt::AlignCenter, text);
}

QImage blankSheet(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage finished(QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

}  // namespace

QImage paintCheckerSheet(const Style& style)
{
    const int w = style.layout.checker;
    QImage img = blankSheet(w, 2 * w);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Each checker fills its cell but for the last row and column (see the header).
    paintChecker(p, QRectF(0.0, 0.0, w - 1.0, w - 1.0), style.palette.blackChecker, style.palette.blackRim);
    paintChecker(p, QRectF(0.0, w, w - 1.0, w - 1.0), style.palette.whiteChecker, style.palette.whiteRim);
    p.end();
    flatten(img, QRect(0, 0, w, w), qRgb(0, 0, 0), style.palette.blackRim);
    flatten(img, QRect(0, w, w, w), qRgb(0, 0, 0), style.palette.whiteRim);
    return finished(img);
}

QImage paintTraySheet(const Style& style)
{
    const int tw = style.layout.trayChecker;
    const int th = style.layout.trayStep;
    QImage img = blankSheet(tw, 2 * th);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintFlatChecker(p, QRectF(0, 0, tw - 1, th), style.palette.blackChecker, style.palette.blackRim);
    paintFlatChecker(p, QRectF(0, th, tw - 1, th), style.palette.whiteChecker, style.palette.whiteRim);
    p.end();
    flatten(img, QRect(0, 0, tw, th), qRgb(0, 0, 0), style.palette.blackRim);
    flatten(img, QRect(0, th, tw, th), qRgb(0, 0, 0), style.palette.whiteRim);
    return finished(img);
}

QImage paintDiceSheet(const Style& style)
{
    const int d = style.layout.die;
    QImage img = blankSheet(6 * d, 2 * d);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Palette& pal = style.palette;
    for (int v = 1; v <= 6; ++v) {
        paintDie(p, QRectF((v - 1) * d, 0, d, d), v, pal.blackDie, pal.blackPip, pal.blackDie.lightness() > 128);
        paintDie(p, QRectF((v - 1) * d, d, d, d), v, pal.whiteDie, pal.whitePip, pal.whiteDie.lightness() > 128);
    }
    p.end();
    // The upper row, the black dice, is keyed on black; the lower row on white.
    flatten(img, QRect(0, 0, 6 * d, d), qRgb(0, 0, 0), dieOutline(pal.blackDie));
    flatten(img, QRect(0, d, 6 * d, d), qRgb(255, 255, 255), dieOutline(pal.whiteDie));
    return finished(img);
}

QImage paintCubeSheet(const Style& style)
{
    const int c = style.layout.cube;
    QImage img = blankSheet(7 * c, c);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Face 1 is the centred cube, which shows 64; faces 2..6 show 2..32; face 7 is the
    // Crawford face.
    static const std::array<const char*, 7> faces = {"64", "2", "4", "8", "16", "32", "CR"};
    for (int f = 0; f < 7; ++f)
        paintCubeFace(p, QRectF(f * c, 0, c, c), QString::fromLatin1(faces[f]), style.palette, f == 6);
    p.end();
    flatten(img, img.rect(), qRgb(0, 0, 0), cubeOutline(style.palette.cubeFace));
    return finished(img);
}

}  // namespace art
