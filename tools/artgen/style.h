#pragma once
// The board styles the generator draws: the measures of each board and its colours.
//
// A board is laid out from left to right as: the left frame (it holds the cube's
// channel), the left field with points 13..18 above and 12..7 below, the bar, the
// right field with points 19..24 above and 6..1 below, a divider, the two bear-off
// trays (white's above, black's below) and the right frame. The eight geometry values
// of the style's "data.txt" are derived from these measures, so the checkers stand on
// the drawn points.
#include "texture.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

namespace art {

struct Layout {
    int height = 0;       // board picture height
    int checker = 0;      // checker diameter; the checker sheet is checker x 2*checker
    int chipOffset = 0;   // gap between the checkers of neighbouring points (even)
    int frameLeft = 0;    // left frame width, holding the cube channel
    int frame = 0;        // frame thickness at the top, the bottom and the right
    int bar = 0;          // bar width
    int divider = 0;      // frame between the right field and the trays
    int trayWidth = 0;    // inner width of a tray
    int trayChecker = 0;  // width of a checker seen edge-on
    int trayStep = 0;     // its height: half the tray sheet height
    int edgeGap = 0;      // gap between the frame and the first checker of a point
    int die = 0;          // die face size
    int cube = 0;         // cube face size

    int pitch() const { return checker + chipOffset; }
    int width() const { return trayRect(true).right() + 1 + frame; }
    QRect leftField() const { return QRect(frameLeft, frame, 6 * pitch(), height - 2 * frame); }
    QRect barRect() const { return QRect(leftField().right() + 1, 0, bar, height); }
    QRect rightField() const { return QRect(barRect().right() + 1, frame, 6 * pitch(), height - 2 * frame); }
    // The upper tray (white's, place 25) or the lower one (black's, place 27).
    QRect trayRect(bool upper) const;
    QRect cubeChannel() const;
    int pointLength() const;

    // The eight values of the geometry file.
    int spLeft() const { return frameLeft + chipOffset / 2; }
    int spTop() const { return frame + edgeGap; }
    int spBottom() const { return spTop() + checker; }
    int spBar() const { return bar; }
    int spBearOffX() const;
    int spBearOffY() const { return trayStep; }
    int spChipOffset() const { return chipOffset; }
    int spCubeX() const { return (frameLeft - cube) / 2; }
};

enum class FieldKind { Cloth, Wood };

struct Palette {
    WoodLook frame;
    FieldKind fieldKind = FieldKind::Cloth;
    ClothLook fieldCloth;
    WoodLook fieldWood;
    QColor pointA;  // point 13 and every second point from it
    QColor pointB;
    QColor pointEdge;
    ClothLook trayCloth;
    QColor blackChecker;
    QColor blackRim;
    QColor whiteChecker;
    QColor whiteRim;
    QColor blackDie;
    QColor blackPip;
    QColor whiteDie;
    QColor whitePip;
    QColor cubeFace;
    QColor cubeInk;
    QColor crawfordInk;
    WoodLook panel;  // the lower panel's picture
    QColor panelTint;
    double panelTintStrength = 0.0;
};

struct Style {
    QString name;
    Layout layout;
    Palette palette;
    uint32_t seed = 1;
};

std::vector<Style> boardStyles();

// The style's geometry file text, one "key value" line per geometry value.
QString geometryFileText(const Layout& layout);

}  // namespace art
