#include "style.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace art {

QRect Layout::trayRect(bool upper) const
{
    const int left = rightField().right() + 1 + divider;
    const int middleGap = frame;
    const int halfHeight = (height - 2 * frame - middleGap) / 2;
    const int top = upper ? frame : height - frame - halfHeight;
    return QRect(left, top, trayWidth, halfHeight);
}

QRect Layout::cubeChannel() const
{
    // The cube stands at 4 % (owned by white), mid-height (centred) and 90 % (owned
    // by black) of the board's height; the channel holds all three.
    const int margin = 3;
    const int top = static_cast<int>(std::floor(0.04 * height)) - margin;
    const int bottom = static_cast<int>(std::ceil(0.9 * height)) + cube + margin;
    return QRect(spCubeX() - margin, top, cube + 2 * margin, bottom - top);
}

int Layout::pointLength() const
{
    return std::min(5 * checker - checker / 4, static_cast<int>(0.42 * (height - 2 * frame)));
}

int Layout::spBearOffX() const
{
    const int xPointOne = spLeft() + 11 * pitch() + spBar();
    const int trayCheckerLeft = trayRect(true).left() + (trayWidth - trayChecker) / 2;
    return trayCheckerLeft - (xPointOne + checker);
}

QString geometryFileText(const Layout& l)
{
    const QStringList lines = {
        QStringLiteral("sp_left %1").arg(l.spLeft()),
        QStringLiteral("sp_top %1").arg(l.spTop()),
        QStringLiteral("sp_bottom %1").arg(l.spBottom()),
        QStringLiteral("sp_bar %1").arg(l.spBar()),
        QStringLiteral("sp_bearOffx %1").arg(l.spBearOffX()),
        QStringLiteral("sp_bearOffy %1").arg(l.spBearOffY()),
        QStringLiteral("sp_chipOffset %1").arg(l.spChipOffset()),
        QStringLiteral("sp_cubex %1").arg(l.spCubeX()),
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

namespace {

constexpr int kStyleCount = 3;
const std::array<const char*, kStyleCount> kNames = {"default", "antique", "original small"};
const std::array<uint32_t, kStyleCount> kSeeds = {11, 23, 37};

// The measures of each board, in pixels; the board's width follows from them.
//   height, checker, chipOffset, frameLeft, frame, bar, divider, trayWidth, trayChecker,
//   trayStep, edgeGap, die, cube
const std::array<Layout, kStyleCount> kLayouts = {{
    {540, 40, 4, 60, 14, 44, 8, 54, 44, 11, 2, 34, 40},  // default: a large felt board
    {480, 36, 4, 52, 12, 40, 8, 48, 40, 10, 2, 30, 36},  // antique: screens 1024 px and wider
    {380, 28, 4, 40, 9, 32, 6, 36, 30, 8, 2, 24, 28},    // original small: narrower screens
}};

// The surfaces of each board: frame wood, playing field and tray lining.
struct Surfaces {
    WoodLook frame;
    FieldKind fieldKind;
    ClothLook fieldCloth;
    WoodLook fieldWood;
    ClothLook trayCloth;
    double panelTintStrength;
};
const std::array<Surfaces, kStyleCount> kSurfaces = {{
    {{QColor(112, 68, 38), QColor(58, 32, 18), 2.2, 5.0}, FieldKind::Cloth, {QColor(34, 104, 58), 0.07, 0.06}, {},
     {QColor(22, 70, 38), 0.05, 0.06}, 0.45},
    {{QColor(92, 48, 26), QColor(44, 20, 10), 3.0, 6.0}, FieldKind::Wood, {},
     {QColor(214, 178, 124), QColor(180, 138, 86), 1.2, 3.0, true}, {QColor(70, 22, 24), 0.06, 0.07}, 0.5},
    {{QColor(150, 104, 60), QColor(96, 60, 30), 2.6, 4.0}, FieldKind::Cloth, {QColor(218, 198, 152), 0.05, 0.05}, {},
     {QColor(110, 76, 44), 0.05, 0.06}, 0.4},
}};

// The colours of each board, one role per row.
struct ColourRow {
    QColor Palette::*role;
    std::array<QRgb, kStyleCount> byStyle;  // default, antique, original small
};
const ColourRow kColours[] = {
    {&Palette::pointA, {qRgb(178, 42, 38), qRgb(112, 26, 30), qRgb(122, 72, 40)}},
    {&Palette::pointB, {qRgb(232, 222, 192), qRgb(40, 62, 44), qRgb(226, 140, 70)}},
    {&Palette::pointEdge, {qRgb(20, 50, 28), qRgb(60, 36, 18), qRgb(90, 60, 34)}},
    {&Palette::blackChecker, {qRgb(44, 44, 50), qRgb(52, 34, 28), qRgb(38, 38, 42)}},
    {&Palette::blackRim, {qRgb(16, 16, 20), qRgb(22, 12, 8), qRgb(12, 12, 14)}},
    {&Palette::whiteChecker, {qRgb(238, 236, 228), qRgb(236, 224, 196), qRgb(246, 244, 238)}},
    {&Palette::whiteRim, {qRgb(150, 146, 136), qRgb(156, 134, 98), qRgb(150, 148, 140)}},
    {&Palette::blackDie, {qRgb(160, 26, 30), qRgb(46, 30, 24), qRgb(36, 36, 40)}},
    {&Palette::blackPip, {qRgb(250, 246, 236), qRgb(240, 226, 190), qRgb(248, 248, 244)}},
    {&Palette::whiteDie, {qRgb(244, 240, 230), qRgb(240, 230, 206), qRgb(246, 244, 238)}},
    {&Palette::whitePip, {qRgb(24, 24, 28), qRgb(70, 22, 24), qRgb(30, 30, 34)}},
    {&Palette::cubeFace, {qRgb(240, 234, 216), qRgb(236, 224, 192), qRgb(246, 242, 230)}},
    {&Palette::cubeInk, {qRgb(28, 44, 92), qRgb(70, 22, 24), qRgb(30, 30, 34)}},
    {&Palette::crawfordInk, {qRgb(168, 28, 32), qRgb(30, 60, 36), qRgb(176, 30, 30)}},
    {&Palette::panelTint, {qRgb(244, 230, 200), qRgb(240, 218, 176), qRgb(244, 228, 194)}},
};

}  // namespace

std::vector<Style> boardStyles()
{
    std::vector<Style> styles;
    for (int i = 0; i < kStyleCount; ++i) {
        Style s;
        s.name = QString::fromLatin1(kNames[i]);
        s.seed = kSeeds[i];
        s.layout = kLayouts[i];
        const Surfaces& surface = kSurfaces[i];
        Palette& p = s.palette;
        p.frame = surface.frame;
        p.fieldKind = surface.fieldKind;
        p.fieldCloth = surface.fieldCloth;
        p.fieldWood = surface.fieldWood;
        p.trayCloth = surface.trayCloth;
        // The lower panel is of the frame's wood with straighter grain, under a light wash.
        p.panel = {surface.frame.light, surface.frame.dark, 5.0, 3.0, false, 1.5};
        p.panelTintStrength = surface.panelTintStrength;
        for (const ColourRow& row : kColours)
            p.*row.role = QColor(row.byStyle[i]);
        styles.push_back(s);
    }
    return styles;
}

}  // namespace art
