/*
 * Paints each flag in the table at four times its final size with antialiasing, then scales it
 * down to 36 x 24 and names the file after the flag. A flag is a Painter closure: horizontal,
 * vertical and nordic build closures for the simple band and cross patterns from colours they
 * capture, while separate functions draw the rest, with star supplying star polygons. paintFlags
 * walks flagSpecs in order and gives each flag a fresh white canvas and its own QPainter. It then
 * adds a grey border before scaling.
 */
#include "flag_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <initializer_list>

namespace art {
namespace {

// Flags are drawn four times larger and scaled down, so stars and crosses come out
// smooth at the small size the player list shows.
constexpr int kWidth = 36;
constexpr int kHeight = 24;
constexpr int kScale = 4;
// The drawing canvas in pixels, 144 x 96, kept as doubles so band widths and star points stay
// fractional.
constexpr double W = kWidth * kScale;
constexpr double H = kHeight * kScale;

using Painter = std::function<void(QPainter&)>;

// Stacks equal bands from top to bottom: with three colours each band is 96 / 3 = 32 tall. Each
// band is drawn one pixel taller so antialiased edges leave no seam, and the next band covers the
// overlap.
Painter horizontal(std::initializer_list<QColor> colours)
{
    // The initializer_list's array does not outlive the call, so the colours are copied into a
    // vector the closure captures by value.
    std::vector<QColor> c(colours);
    return [c](QPainter& p) {
        const double band = H / c.size();
        for (size_t i = 0; i < c.size(); ++i)
            p.fillRect(QRectF(0, i * band, W, band + 1), c[i]);
    };
}

// Same as horizontal but across the width: three colours give 48-pixel stripes.
Painter vertical(std::initializer_list<QColor> colours)
{
    std::vector<QColor> c(colours);
    return [c](QPainter& p) {
        const double band = W / c.size();
        for (size_t i = 0; i < c.size(); ++i)
            p.fillRect(QRectF(i * band, 0, band + 1, H), c[i]);
    };
}

// A cross set towards the hoist, with an optional narrower cross inside it.
Painter nordic(QColor field, QColor cross, QColor inner = QColor())
{
    // A default QColor is invalid, so omitting inner skips the narrow cross. The wide cross is
    // 0.25 H = 24 wide, centred at x = 51.84 and on the middle row; the inner cross is half that.
    return [=](QPainter& p) {
        p.fillRect(QRectF(0, 0, W, H), field);
        const double x = W * 0.36;
        const double wide = H * 0.25;
        p.fillRect(QRectF(x - wide / 2, 0, wide, H), cross);
        p.fillRect(QRectF(0, H / 2 - wide / 2, W, wide), cross);
        if (inner.isValid()) {
            const double narrow = wide * 0.5;
            p.fillRect(QRectF(x - narrow / 2, 0, narrow, H), inner);
            p.fillRect(QRectF(0, H / 2 - narrow / 2, W, narrow), inner);
        }
    };
}

// Returns 2 * tips vertices that alternate between outer and inner radius, pi / tips apart: five
// tips give ten points 36 degrees apart. With y growing downward, the default turn of -pi/2 puts
// the first outer tip straight up.
QPolygonF star(QPointF c, double outer, double inner, int tips, double turn = -M_PI / 2)
{
    QPolygonF poly;
    for (int i = 0; i < 2 * tips; ++i) {
        const double r = (i % 2) ? inner : outer;
        const double a = turn + i * M_PI / tips;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
}

void aruba(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(65, 143, 222));
    const double stripe = H / 16.0;
    // Two stripes, each H / 16 = 6 tall, at y = 60 and y = 72.
    p.fillRect(QRectF(0, H * 10 / 16.0, W, stripe), QColor(249, 208, 22));
    p.fillRect(QRectF(0, H * 12 / 16.0, W, stripe), QColor(249, 208, 22));
    const QPointF c(W * 0.18, H * 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white star is drawn first and larger, and the red star goes on the same centre, so a
    // white rim shows around the red.
    p.drawPolygon(star(c, H * 0.2, H * 0.065, 4));
    p.setBrush(QColor(239, 51, 64));
    p.drawPolygon(star(c, H * 0.16, H * 0.045, 4));
}

void switzerland(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(218, 41, 28));
    const double arm = H * 0.18;
    const double len = H * 0.6;
    // Two overlapping white bars, 17.28 by 57.6, centred, form the cross.
    p.fillRect(QRectF(W / 2 - arm / 2, H / 2 - len / 2, arm, len), Qt::white);
    p.fillRect(QRectF(W / 2 - len / 2, H / 2 - arm / 2, len, arm), Qt::white);
}

void japan(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(250, 250, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(188, 0, 45));
    // Pen is off, so the disc of radius 28.8 has no outline.
    p.drawEllipse(QPointF(W / 2, H / 2), H * 0.3, H * 0.3);
}

void unitedStates(QPainter& p)
{
    // Thirteen stripes of about 7.38 pixels, red on even indexes; the extra half pixel hides
    // seams.
    const double stripe = H / 13.0;
    for (int i = 0; i < 13; ++i)
        p.fillRect(QRectF(0, i * stripe, W, stripe + 0.5), (i % 2) ? Qt::white : QColor(178, 34, 52));
    // The canton spans the first seven stripes and 0.4 of the width.
    const QRectF canton(0, 0, W * 0.4, stripe * 7);
    p.fillRect(canton, QColor(60, 59, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Five rows of six stars; odd rows shift a quarter column right, and the divisor 6.3 keeps the
    // shifted last star inside the canton. Row 0, column 0 sits at x = 57.6 * 0.5 / 6.3, about
    // 4.57.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6; ++col)
            p.drawPolygon(star(QPointF(canton.width() * (col + 0.5 + (row % 2) * 0.25) / 6.3,
                                       canton.height() * (row + 0.5) / 5.0),
                               stripe * 0.42, stripe * 0.17, 5));
}

void unitedKingdom(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(1, 33, 105));
    // Layers must go in this order: wide white diagonals, narrower red diagonals on them, then the
    // white cross and the red cross over the centre.
    p.setPen(QPen(Qt::white, H * 0.2));
    p.drawLine(QPointF(0, 0), QPointF(W, H));
    p.drawLine(QPointF(W, 0), QPointF(0, H));
    p.setPen(QPen(QColor(200, 16, 46), H * 0.07));
    p.drawLine(QPointF(0, 0), QPointF(W, H));
    p.drawLine(QPointF(W, 0), QPointF(0, H));
    p.fillRect(QRectF(W / 2 - H * 0.17, 0, H * 0.34, H), Qt::white);
    p.fillRect(QRectF(0, H / 2 - H * 0.17, W, H * 0.34), Qt::white);
    p.fillRect(QRectF(W / 2 - H * 0.1, 0, H * 0.2, H), QColor(200, 16, 46));
    p.fillRect(QRectF(0, H / 2 - H * 0.1, W, H * 0.2), QColor(200, 16, 46));
}

void greece(QPainter& p)
{
    const QColor blue(13, 94, 175);
    const double stripe = H / 9.0;
    // Nine stripes with blue on even indexes; the square canton is five stripes tall with a
    // stripe-wide white cross.
    for (int i = 0; i < 9; ++i)
        p.fillRect(QRectF(0, i * stripe, W, stripe + 0.5), (i % 2) ? Qt::white : blue);
    const double side = stripe * 5;
    p.fillRect(QRectF(0, 0, side, side), blue);
    p.fillRect(QRectF(side / 2 - stripe / 2, 0, stripe, side), Qt::white);
    p.fillRect(QRectF(0, side / 2 - stripe / 2, side, stripe), Qt::white);
}

void czechRepublic(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H / 2), Qt::white);
    p.fillRect(QRectF(0, H / 2, W, H / 2), QColor(215, 20, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(17, 69, 126));
    // A triangle from the hoist corners to the centre, drawn over both halves.
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(W / 2, H / 2), QPointF(0, H)}));
}

void spain(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(170, 21, 27));
    // The yellow band covers the middle half, leaving a red quarter above and below.
    p.fillRect(QRectF(0, H / 4, W, H / 2), QColor(241, 191, 0));
}

void turkey(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(227, 10, 23));
    p.setPen(Qt::NoPen);
    QPainterPath crescent;
    crescent.addEllipse(QPointF(W * 0.36, H / 2), H * 0.25, H * 0.25);
    QPainterPath bite;
    bite.addEllipse(QPointF(W * 0.4, H / 2), H * 0.2, H * 0.2);
    p.setBrush(Qt::white);
    // Subtracting the smaller, offset circle leaves a crescent, and the red field shows through
    // the bite.
    p.drawPath(crescent.subtracted(bite));
    // A turn of pi points the star's first tip toward the hoist.
    p.drawPolygon(star(QPointF(W * 0.53, H / 2), H * 0.12, H * 0.05, 5, M_PI));
}

void israel(QPainter& p)
{
    const QColor blue(0, 56, 184);
    p.fillRect(QRectF(0, 0, W, H), Qt::white);
    p.fillRect(QRectF(0, H * 0.1, W, H * 0.15), blue);
    p.fillRect(QRectF(0, H * 0.75, W, H * 0.15), blue);
    p.setPen(QPen(blue, H * 0.04));
    p.setBrush(Qt::NoBrush);
    const QPointF c(W / 2, H / 2);
    const double r = H * 0.2;
    // Two outlined triangles, one pointing up and one down, drawn with no brush so only the
    // strokes show.
    for (double turn : {-M_PI / 2, M_PI / 2}) {
        QPolygonF tri;
        for (int i = 0; i < 3; ++i)
            tri << QPointF(c.x() + r * std::cos(turn + i * 2 * M_PI / 3), c.y() + r * std::sin(turn + i * 2 * M_PI / 3));
        p.drawPolygon(tri);
    }
}

// name is also the file's base name, lower case with spaces kept; paint draws onto the 144 x 96
// canvas.
struct FlagSpec {
    const char* name;
    Painter paint;
};

std::vector<FlagSpec> flagSpecs()
{
    const QColor white(255, 255, 255);
    return {
        {"aruba", aruba},
        {"austria", horizontal({QColor(200, 16, 46), white, QColor(200, 16, 46)})},
        {"belgium", vertical({QColor(30, 30, 30), QColor(253, 218, 36), QColor(239, 51, 64)})},
        {"bulgaria", horizontal({white, QColor(0, 150, 110), QColor(214, 38, 18)})},
        {"czech republic", czechRepublic},
        {"denmark", nordic(QColor(200, 16, 46), white)},
        {"estonia", horizontal({QColor(0, 114, 206), QColor(30, 30, 30), white})},
        {"finland", nordic(white, QColor(0, 47, 108))},
        {"france", vertical({QColor(0, 85, 164), white, QColor(239, 65, 53)})},
        {"germany", horizontal({QColor(30, 30, 30), QColor(221, 0, 0), QColor(255, 206, 0)})},
        {"greece", greece},
        {"hungary", horizontal({QColor(205, 42, 62), white, QColor(67, 111, 77)})},
        {"iceland", nordic(QColor(2, 82, 156), white, QColor(220, 30, 53))},
        {"ireland", vertical({QColor(22, 155, 98), white, QColor(255, 136, 62)})},
        {"israel", israel},
        {"italy", vertical({QColor(0, 146, 70), white, QColor(206, 43, 55)})},
        {"japan", japan},
        {"lithuania", horizontal({QColor(253, 185, 19), QColor(0, 106, 68), QColor(193, 39, 45)})},
        {"luxembourg", horizontal({QColor(237, 41, 57), white, QColor(0, 161, 222)})},
        {"netherlands", horizontal({QColor(174, 28, 40), white, QColor(33, 70, 139)})},
        {"norway", nordic(QColor(186, 12, 47), white, QColor(0, 32, 91))},
        {"poland", horizontal({white, QColor(220, 20, 60)})},
        {"romania", vertical({QColor(0, 43, 127), QColor(252, 209, 22), QColor(206, 17, 38)})},
        {"russia", horizontal({white, QColor(0, 57, 166), QColor(213, 43, 30)})},
        {"spain", spain},
        {"sweden", nordic(QColor(0, 106, 167), QColor(254, 204, 0))},
        {"switzerland", switzerland},
        {"turkey", turkey},
        {"ukraine", horizontal({QColor(0, 87, 183), QColor(255, 215, 0)})},
        {"united kingdom", unitedKingdom},
        {"united states", unitedStates},
    };
}

}  // namespace

// The inner block ends the QPainter before big is scaled, so all drawing is finished first.
std::vector<FlagPicture> paintFlags()
{
    std::vector<FlagPicture> out;
    for (const FlagSpec& spec : flagSpecs()) {
        QImage big(kWidth * kScale, kHeight * kScale, QImage::Format_RGB32);
        big.fill(Qt::white);
        {
            QPainter p(&big);
            p.setRenderHint(QPainter::Antialiasing);
            spec.paint(p);
            // A thin grey edge, so white flags stand out from a white grid.
            p.setPen(QPen(QColor(120, 120, 120), kScale));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(kScale / 2.0, kScale / 2.0, W - kScale, H - kScale));
        }
        // The canvas is exactly four times the target both ways, so ignoring aspect ratio distorts
        // nothing; smooth scaling averages each 4 x 4 block.
        out.push_back({QString::fromLatin1(spec.name) + QStringLiteral(".jpg"),
                       big.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)});
    }
    return out;
}

}  // namespace art
