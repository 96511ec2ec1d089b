#include "style.h"

#include <QStringList>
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

Style defaultStyle()
{
    Style s;
    s.name = QStringLiteral("default");
    s.seed = 11;
    Layout& l = s.layout;
    l.height = 540;
    l.checker = 40;
    l.chipOffset = 4;
    l.frameLeft = 60;
    l.frame = 14;
    l.bar = 44;
    l.divider = 8;
    l.trayWidth = 54;
    l.trayChecker = 44;
    l.trayStep = 11;
    l.edgeGap = 2;
    l.die = 34;
    l.cube = 40;
    Palette& p = s.palette;
    p.frame = {QColor(112, 68, 38), QColor(58, 32, 18), 2.2, 5.0, false};
    p.fieldKind = FieldKind::Cloth;
    p.fieldCloth = {QColor(34, 104, 58), 0.07, 0.06};
    p.pointA = QColor(178, 42, 38);
    p.pointB = QColor(232, 222, 192);
    p.pointEdge = QColor(20, 50, 28);
    p.trayCloth = {QColor(22, 70, 38), 0.05, 0.06};
    p.blackChecker = QColor(44, 44, 50);
    p.blackRim = QColor(16, 16, 20);
    p.whiteChecker = QColor(238, 236, 228);
    p.whiteRim = QColor(150, 146, 136);
    p.blackDie = QColor(160, 26, 30);
    p.blackPip = QColor(250, 246, 236);
    p.whiteDie = QColor(244, 240, 230);
    p.whitePip = QColor(24, 24, 28);
    p.cubeFace = QColor(240, 234, 216);
    p.cubeInk = QColor(28, 44, 92);
    p.crawfordInk = QColor(168, 28, 32);
    p.panel = {QColor(120, 76, 44), QColor(74, 42, 24), 5.0, 3.0, false, 1.5};
    p.panelTint = QColor(244, 230, 200);
    p.panelTintStrength = 0.45;
    return s;
}

Style antiqueStyle()
{
    Style s;
    s.name = QStringLiteral("antique");
    s.seed = 23;
    Layout& l = s.layout;
    l.height = 480;
    l.checker = 36;
    l.chipOffset = 4;
    l.frameLeft = 52;
    l.frame = 12;
    l.bar = 40;
    l.divider = 8;
    l.trayWidth = 48;
    l.trayChecker = 40;
    l.trayStep = 10;
    l.edgeGap = 2;
    l.die = 30;
    l.cube = 36;
    Palette& p = s.palette;
    p.frame = {QColor(92, 48, 26), QColor(44, 20, 10), 3.0, 6.0, false};
    p.fieldKind = FieldKind::Wood;
    p.fieldWood = {QColor(214, 178, 124), QColor(180, 138, 86), 1.2, 3.0, true};
    p.pointA = QColor(112, 26, 30);
    p.pointB = QColor(40, 62, 44);
    p.pointEdge = QColor(60, 36, 18);
    p.trayCloth = {QColor(70, 22, 24), 0.06, 0.07};
    p.blackChecker = QColor(52, 34, 28);
    p.blackRim = QColor(22, 12, 8);
    p.whiteChecker = QColor(236, 224, 196);
    p.whiteRim = QColor(156, 134, 98);
    p.blackDie = QColor(46, 30, 24);
    p.blackPip = QColor(240, 226, 190);
    p.whiteDie = QColor(240, 230, 206);
    p.whitePip = QColor(70, 22, 24);
    p.cubeFace = QColor(236, 224, 192);
    p.cubeInk = QColor(70, 22, 24);
    p.crawfordInk = QColor(30, 60, 36);
    p.panel = {QColor(104, 58, 32), QColor(56, 28, 14), 5.0, 3.0, false, 1.5};
    p.panelTint = QColor(240, 218, 176);
    p.panelTintStrength = 0.5;
    return s;
}

Style originalSmallStyle()
{
    Style s;
    s.name = QStringLiteral("original small");
    s.seed = 37;
    Layout& l = s.layout;
    l.height = 380;
    l.checker = 28;
    l.chipOffset = 4;
    l.frameLeft = 40;
    l.frame = 9;
    l.bar = 32;
    l.divider = 6;
    l.trayWidth = 36;
    l.trayChecker = 30;
    l.trayStep = 8;
    l.edgeGap = 2;
    l.die = 24;
    l.cube = 28;
    Palette& p = s.palette;
    p.frame = {QColor(150, 104, 60), QColor(96, 60, 30), 2.6, 4.0, false};
    p.fieldKind = FieldKind::Cloth;
    p.fieldCloth = {QColor(218, 198, 152), 0.05, 0.05};
    p.pointA = QColor(122, 72, 40);
    p.pointB = QColor(226, 140, 70);
    p.pointEdge = QColor(90, 60, 34);
    p.trayCloth = {QColor(110, 76, 44), 0.05, 0.06};
    p.blackChecker = QColor(38, 38, 42);
    p.blackRim = QColor(12, 12, 14);
    p.whiteChecker = QColor(246, 244, 238);
    p.whiteRim = QColor(150, 148, 140);
    p.blackDie = QColor(36, 36, 40);
    p.blackPip = QColor(248, 248, 244);
    p.whiteDie = QColor(246, 244, 238);
    p.whitePip = QColor(30, 30, 34);
    p.cubeFace = QColor(246, 242, 230);
    p.cubeInk = QColor(30, 30, 34);
    p.crawfordInk = QColor(176, 30, 30);
    p.panel = {QColor(160, 114, 68), QColor(110, 72, 38), 5.0, 3.0, false, 1.5};
    p.panelTint = QColor(244, 228, 194);
    p.panelTintStrength = 0.4;
    return s;
}

}  // namespace

std::vector<Style> boardStyles()
{
    return {defaultStyle(), antiqueStyle(), originalSmallStyle()};
}

}  // namespace art
