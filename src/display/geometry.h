#pragma once
// Board geometry: where checkers stand on a board style's picture.
//
// Conventions
// - All values are pixels of the board picture (the style's "board.jpg"); x grows to
//   the right and y downwards from the picture's top-left corner (0, 0).
// - Places are indexed by the position model's numbering (game/checkers.h):
//   1..24 points, 25 white's tray (top right), 26 black's bar (top half of the bar),
//   27 black's tray (bottom right), 28 white's bar (bottom half). Index 0 is unused.
//   Points 13..18 lie top left, 19..24 top right, 12..7 bottom left, 6..1 bottom right.
// - Slot 1 is the first checker of a stack (for a point, the one at the board's edge),
//   slot 15 the last. Slots 1..5 stand side by side, 6..10 on top of 5..1 and 11..15
//   on top of 10..6, each layer shifted a fifth of a checker towards the middle.
// - A place is the top-left corner at which a checker sprite is drawn.
// - Fractions round to the nearest integer, halves to the even neighbour.
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

struct Geometry {
    int16_t sp_left = 0;        // x of the checkers on the two leftmost points, 12 and 13
    int16_t sp_top = 0;         // y of the first checker of points 13..24 and of the top tray
    int16_t sp_bottom = 0;      // from the picture's bottom edge up to the first checker of 1..12
    int16_t sp_bar = 0;         // extra width at the bar: 6..1 and 19..24 lie this much further right
    int16_t sp_bearOffx = 0;    // gap between the checkers of points 1/24 and the tray checkers
    int16_t sp_bearOffy = 0;    // kept and written back; no place depends on it
    int16_t sp_chipOffset = 0;  // gap between neighbouring points (pitch = checker width + this)
    int16_t sp_cubex = 0;       // x of the cube at its centre and owned places
    bool operator==(const Geometry&) const = default;
};

// Sizes the places are built from, all in pixels.
struct SpriteMetrics {
    int checkerWidth = 0;   // w: width of the checker sheet
    int checkerHeight = 0;  // h: half the checker sheet's height
    int trayHeight = 0;     // f: height of the tray-checker sheet (both halves)
    int boardHeight = 0;    // H: height of the board picture
};

struct PixelPlace {
    int16_t x = 0;
    int16_t y = 0;
    bool operator==(const PixelPlace&) const = default;
};

// The place of every checker that can stand on the board: 28 stacks of 15 slots.
class CheckerPlaces {
public:
    // point 1..28, slot 1..15; anything else gives (0, 0).
    PixelPlace at(int point, int slot) const;
    void set(int point, int slot, PixelPlace p);
    // A checker whose x lies more than 10 pixels right of point 1, slot 1 stands in a
    // tray and is drawn with the tray sprite.
    bool isTrayX(int x) const { return x > at(1, 1).x + 10; }
    bool operator==(const CheckerPlaces&) const = default;

private:
    std::array<std::array<PixelPlace, 15>, 28> places_{};
};

int roundHalfEven(double v);

enum class GeometryLine { Set, Ignored, BadValue };
// One line of a geometry file: pieces cut at blanks and "=" (runs count as one); exactly
// two pieces with a known key (exact spelling) set that value, everything else is ignored.
// A value that is no number or lies outside the 16-bit range is BadValue.
GeometryLine applyGeometryLine(QStringView line, Geometry& geometry);

// A whole geometry file applied over `base` (absent keys keep base's values); nullopt when
// any line holds a bad value, so the caller can keep what it had.
std::optional<Geometry> parseGeometry(QStringView text, const Geometry& base);

// Places from the geometry, computed in 32 bits; nullopt when a place falls outside the
// 16-bit range a checker record holds.
std::optional<CheckerPlaces> buildCheckerPlaces(const Geometry& g, const SpriteMetrics& m);
