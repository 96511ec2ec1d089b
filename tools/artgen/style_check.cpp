#include "style_check.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>

namespace art {
namespace {

// The keys in the order of LoadedStyle::values: a key's index here is its index there.
const std::array<const char*, 8> kKeys = {"sp_left",     "sp_top",      "sp_bottom",     "sp_bar",
                                          "sp_bearOffx", "sp_bearOffy", "sp_chipOffset", "sp_cubex"};

// Nearest whole number, halves to the even neighbour, as the client rounds.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Reads lines of a key and a number separated by spaces or '=', rounding each value: "sp_left =
// 62.5" gives 62. Lines with other than two pieces and unknown keys are skipped, and a repeated
// key keeps its last value. The read fails on a value that is not a number or when any key never
// appears.
bool readGeometry(const QString& path, std::array<int, 8>& values, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    std::array<bool, 8> seen{};
    QTextStream in(&file);
    static const QRegularExpression separators(QStringLiteral("[ =]+"));
    while (!in.atEnd()) {
        const QStringList pieces = in.readLine().split(separators, Qt::SkipEmptyParts);
        if (pieces.size() != 2)
            continue;
        for (size_t k = 0; k < kKeys.size(); ++k) {
            if (pieces[0] == QLatin1String(kKeys[k])) {
                bool ok = false;
                values[k] = roundEven(pieces[1].toDouble(&ok));
                if (!ok) {
                    error = QStringLiteral("%1: %2 is not a number").arg(path, pieces[1]);
                    return false;
                }
                seen[k] = true;
            }
        }
    }
    for (size_t k = 0; k < kKeys.size(); ++k) {
        if (!seen[k]) {
            error = QStringLiteral("%1: %2 is missing").arg(path, QLatin1String(kKeys[k]));
            return false;
        }
    }
    return true;
}

// A point's first five slots step by the checker width, upwards from sp_bottom above the lower
// edge for points 1..12 and downwards from sp_top for points 13..24. There is one column per pitch
// of checker width plus sp_chipOffset, with sp_bar added for the points right of the bar.
void buildPlaces(LoadedStyle& s)
{
    const auto [left, top, bottom, bar, bearOffX, bearOffY, chipOffset, cubeX] = s.values;
    (void)bearOffY;
    (void)cubeX;
    const int w = s.checkers.width();
    const double h = roundEven(s.checkers.height() / 2.0);
    const double f = s.tray.height();
    const int H = s.board.height();
    const int c = w + chipOffset;
    auto& P = s.places;
    // Point 12 takes the leftmost lower column and point 1 the rightmost: with left=62, c=44 and
    // bar=44, point 1 stands at 62 + 11*44 + 44 = 590.
    for (int p = 1; p <= 12; ++p)
        for (int k = 1; k <= 5; ++k)
            P[p][k] = QPoint(left + (12 - p) * c + (p <= 6 ? bar : 0), H - bottom - (k - 1) * w);
    for (int p = 13; p <= 24; ++p)
        for (int k = 1; k <= 5; ++k)
            P[p][k] = QPoint(left + (p - 13) * c + (p >= 19 ? bar : 0), top + (k - 1) * w);
    // Slots 6..10 repeat slots 5..1 and slots 11..15 repeat slots 10..6, each shifted a fifth of
    // the checker height towards the middle: with h=40, slot 6 lies 8 px past slot 5 and slot 11
    // 16 px past slot 1.
    for (int p = 1; p <= 24; ++p) {
        const double towardsMiddle = p <= 12 ? -h / 5 : h / 5;
        for (int k = 6; k <= 10; ++k)
            P[p][k] = QPoint(P[p][11 - k].x(), roundEven(P[p][11 - k].y() + towardsMiddle));
        for (int k = 11; k <= 15; ++k)
            P[p][k] = QPoint(P[p][21 - k].x(), roundEven(P[p][21 - k].y() + towardsMiddle));
    }
    // The trays stack in steps of half the tray sheet, one edge-on sprite: place 25 down from
    // sp_top, place 27 up from a start whose first sprite ends one checker width below the top of
    // point 1's first checker. With top=16 and f=22, place 25 starts at 16, 27, 38.
    double y25 = top;
    double y27 = roundEven(H - bottom + w - f / 2);
    for (int k = 1; k <= 15; ++k) {
        P[25][k] = QPoint(P[24][k].x() + w + bearOffX, static_cast<int>(y25));
        // Bar places take the x midway between the points beside the bar and the rows of points 19
        // and 6, moved 14 px further towards the middle.
        P[26][k] = QPoint(roundEven((P[18][k].x() + P[19][k].x()) / 2.0), P[19][k].y() + 14);
        P[27][k] = QPoint(P[1][k].x() + w + bearOffX, static_cast<int>(y27));
        P[28][k] = QPoint(roundEven((P[6][k].x() + P[7][k].x()) / 2.0), P[6][k].y() - 14);
        y25 = roundEven(y25 + f / 2);
        y27 = roundEven(y27 - f / 2);
    }
}

// The places the dice and the cube are drawn at, from the board and sheet sizes.
struct Spots {
    QRect whiteDice;  // the area of three die faces the board clears
    QRect blackDice;
    std::array<QRect, 5> cube;  // centre, offered to black, offered to white, owned by black, by white
};

// The centred cube stands half its height above the middle, lifted further by dy, which is zero
// when sp_bottom equals sp_top plus the checker width.
Spots spots(const LoadedStyle& s)
{
    const int W = s.board.width();
    const int H = s.board.height();
    // Half the dice sheet of six faces by two rows: three faces wide and one high.
    const int areaW = roundEven(s.dice.width() / 2.0);
    const int areaH = roundEven(s.dice.height() / 2.0);
    Spots out;
    out.whiteDice = QRect(roundEven(0.25 * W), roundEven(0.47 * H), areaW, areaH);
    out.blackDice = QRect(roundEven(0.7 * W), roundEven(0.47 * H), areaW, areaH);
    const int fw = s.cubes.width() / 7;
    const int ch = s.cubes.height();
    const int dy = s.values[2] - s.checkers.width() - s.values[1];
    const int cubeX = s.values[7];
    const std::array<QPoint, 5> at = {QPoint(cubeX, roundEven(0.5 * H - ch / 2.0 - dy)),
                                      QPoint(roundEven(0.7 * W), roundEven(0.45 * H)),
                                      QPoint(roundEven(0.25 * W), roundEven(0.45 * H)),
                                      QPoint(cubeX, roundEven(0.9 * H)), QPoint(cubeX, roundEven(0.04 * H))};
    for (int i = 0; i < 5; ++i)
        out.cube[i] = QRect(at[i], QSize(fw, ch));
    return out;
}

// Tray places hold an edge-on sprite, half the tray sheet; all others a checker cell, half the
// checker sheet.
QRect checkerRect(const LoadedStyle& s, int place, int slot)
{
    const bool inTray = place == 25 || place == 27;
    const QSize size = inTray ? QSize(s.tray.width(), s.tray.height() / 2)
                              : QSize(s.checkers.width(), s.checkers.height() / 2);
    return QRect(s.places[place][slot], size);
}

// Copies the cell from of src to the top-left point to, skipping pixels whose RGB equals the key's
// and pixels off dst. Scan lines are read as QRgb, so both images must hold 32-bit pixels, and
// from must lie inside src.
void blit(QImage& dst, const QImage& src, const QRect& from, QPoint to, QRgb key)
{
    for (int y = 0; y < from.height(); ++y) {
        const int dy = to.y() + y;
        if (dy < 0 || dy >= dst.height())
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(from.top() + y));
        auto* out = reinterpret_cast<QRgb*>(dst.scanLine(dy));
        for (int x = 0; x < from.width(); ++x) {
            const int dx = to.x() + x;
            const QRgb px = in[from.left() + x];
            if (dx >= 0 && dx < dst.width() && (px & 0xFFFFFF) != (key & 0xFFFFFF))
                out[dx] = px;
        }
    }
}

// A key-coloured pixel inside a sprite would be a hole in it on the board.
bool hasHole(const QImage& sheet, const QRect& cell, int inset, QRgb key)
{
    const QRect inner = cell.adjusted(inset, inset, -inset, -inset);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if ((sheet.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF))
                return true;
    return false;
}

}  // namespace

// Converts each sheet to RGB32 so blit can read scan lines as QRgb. It stops at the first failure,
// leaving out partly filled.
bool loadStyle(const QString& folder, LoadedStyle& out, QString& error)
{
    const QDir dir(folder);
    const std::array<std::pair<const char*, QImage*>, 5> pictures = {{{"board.jpg", &out.board},
                                                                      {"checkers.bmp", &out.checkers},
                                                                      {"wbflat.bmp", &out.tray},
                                                                      {"dice.bmp", &out.dice},
                                                                      {"cubes.bmp", &out.cubes}}};
    for (const auto& [name, image] : pictures) {
        if (!image->load(dir.filePath(QLatin1String(name)))) {
            error = QStringLiteral("cannot load %1").arg(dir.filePath(QLatin1String(name)));
            return false;
        }
        *image = image->convertToFormat(QImage::Format_RGB32);
    }
    if (!readGeometry(dir.filePath(QStringLiteral("data.txt")), out.values, error))
        return false;
    buildPlaces(out);
    return true;
}

QStringList checkStyle(const LoadedStyle& s, const Layout& l)
{
    QStringList problems;
    auto require = [&](bool ok, const QString& what) {
        if (!ok)
            problems << what;
    };
    require(s.board.size() == QSize(l.width(), l.height), QStringLiteral("board size differs from the layout"));
    require(s.checkers.width() * 2 == s.checkers.height(), QStringLiteral("checker sheet is not one wide, two high"));
    require(s.cubes.width() == 7 * s.cubes.height(), QStringLiteral("cube sheet does not hold seven square faces"));
    require(s.dice.width() == 3 * s.dice.height(), QStringLiteral("dice sheet does not hold 2 x 6 square faces"));

    // Holes: the checkers are round, so only their middle square is looked at.
    const int w = s.checkers.width();
    // The inset w/5 keeps the scan inside the round checker: a 40 px checker is checked over its
    // middle 24 x 24 pixels.
    const int h = s.checkers.height() / 2;
    for (int half = 0; half < 2; ++half)
        require(!hasHole(s.checkers, QRect(0, half * h, w, h), w / 5, qRgb(0, 0, 0)),
                QStringLiteral("a checker has a transparent hole"));
    const int dw = s.dice.width() / 6;
    const int dh = s.dice.height() / 2;
    for (int v = 0; v < 6; ++v) {
        // Each dice row is tested against its own key: black for the black dice, white for the
        // white ones.
        require(!hasHole(s.dice, QRect(v * dw, 0, dw, dh), 3, qRgb(0, 0, 0)),
                QStringLiteral("black die %1 has a transparent hole").arg(v + 1));
        require(!hasHole(s.dice, QRect(v * dw, dh, dw, dh), 3, qRgb(255, 255, 255)),
                QStringLiteral("white die %1 has a transparent hole").arg(v + 1));
    }
    const int fw = s.cubes.width() / 7;
    for (int f = 0; f < 7; ++f)
        require(!hasHole(s.cubes, QRect(f * fw, 0, fw, s.cubes.height()), 3, qRgb(0, 0, 0)),
                QStringLiteral("cube face %1 has a transparent hole").arg(f + 1));

    std::vector<QRect> occupied;  // every checker place on points and bars
    for (int p = 1; p <= 24; ++p) {
        const QRect field = (p >= 7 && p <= 18) ? l.leftField() : l.rightField();
        // Columns count from the field's left edge: points 12, 6, 13 and 19 are column 0, points 7
        // and 1 column 5.
        const int column = p <= 12 ? (p >= 7 ? 12 - p : 6 - p) : (p <= 18 ? p - 13 : p - 19);
        const int slotCentre = field.left() + column * l.pitch() + l.pitch() / 2;
        for (int k = 1; k <= 15; ++k) {
            const QRect r = checkerRect(s, p, k);
            occupied.push_back(r);
            require(field.contains(r), QStringLiteral("point %1 slot %2 leaves its field").arg(p).arg(k));
            // Only the first five slots must keep to their half; the shifted upper layers may pass
            // the middle.
            require(k > 5 || (p <= 12 ? r.top() > s.board.height() / 2 : r.bottom() < s.board.height() / 2),
                    QStringLiteral("point %1 slot %2 crosses the middle").arg(p).arg(k));
            // The + 0.5 restores the half pixel QRect::center() drops for an even width: a 40 px
            // checker at x 0 is centred at 19.5.
            require(k > 1 || std::abs(r.center().x() + 0.5 - slotCentre) <= 1.0,
                    QStringLiteral("point %1 stands off its triangle").arg(p));
        }
    }
    for (int bar : {26, 28}) {
        for (int k = 1; k <= 15; ++k) {
            const QRect r = checkerRect(s, bar, k);
            occupied.push_back(r);
            require(r.left() >= l.barRect().left() && r.right() <= l.barRect().right(),
                    QStringLiteral("bar %1 slot %2 is wider than the bar").arg(bar).arg(k));
            require(bar == 26 ? r.bottom() < s.board.height() / 2 : r.top() >= s.board.height() / 2,
                    QStringLiteral("bar %1 slot %2 is in the wrong half").arg(bar).arg(k));
        }
    }
    // A corner more than 10 px right of point 1's first slot counts as a tray; composePreview
    // draws by the same test, so trays must pass it and bars must not.
    const int trayTest = s.places[1][1].x() + 10;
    for (int tray : {25, 27}) {
        for (int k = 1; k <= 15; ++k) {
            const QRect r = checkerRect(s, tray, k);
            require(l.trayRect(tray == 25).contains(r), QStringLiteral("tray %1 slot %2 leaves its tray").arg(tray).arg(k));
            require(r.left() > trayTest, QStringLiteral("tray %1 fails the tray test").arg(tray));
        }
    }
    require(s.places[26][1].x() <= trayTest && s.places[28][1].x() <= trayTest,
            QStringLiteral("a bar passes the tray test"));

    const Spots at = spots(s);
    // Reports a spot once, at its first overlap; tray places are not in occupied.
    auto clear = [&](const QRect& r, const QString& what) {
        for (const QRect& c : occupied)
            if (r.intersects(c)) {
                problems << QStringLiteral("%1 covers a checker place").arg(what);
                return;
            }
    };
    require(l.leftField().contains(at.whiteDice), QStringLiteral("white dice leave the left field"));
    require(l.rightField().contains(at.blackDice), QStringLiteral("black dice leave the right field"));
    clear(at.whiteDice, QStringLiteral("white dice"));
    clear(at.blackDice, QStringLiteral("black dice"));
    const std::array<const char*, 5> cubeNames = {"centred cube", "cube offered to black", "cube offered to white",
                                                  "cube owned by black", "cube owned by white"};
    for (int i = 0; i < 5; ++i) {
        clear(at.cube[i], QLatin1String(cubeNames[i]));
        require(QRect(QPoint(0, 0), s.board.size()).contains(at.cube[i]),
                QStringLiteral("%1 leaves the board").arg(QLatin1String(cubeNames[i])));
    }
    // Only the centred and owned cubes, indices 0, 3 and 4, must lie in the cube channel.
    for (int i : {0, 3, 4})
        require(l.cubeChannel().contains(at.cube[i]),
                QStringLiteral("%1 leaves the cube channel").arg(QLatin1String(cubeNames[i])));
    return problems;
}

// Each side is drawn layer by layer over all its stacks, so a slot is painted after the lower
// slots it overlaps; white, drawn second, covers black.
QImage composePreview(const LoadedStyle& s)
{
    QImage out = s.board.copy();
    const int w = s.checkers.width();
    const int h = s.checkers.height() / 2;
    const int tw = s.tray.width();
    const int th = s.tray.height() / 2;
    // A middle game: black (the local side) with a seven-high stack, a checker on the
    // bar and one borne off; white with a checker on its bar and two borne off; the
    // cube at 2, owned by white.
    struct Stack {
        int place;
        int count;
    };
    const std::array<Stack, 6> black = {{{6, 7}, {8, 3}, {13, 2}, {24, 1}, {26, 1}, {27, 1}}};
    const std::array<Stack, 6> white = {{{19, 5}, {17, 3}, {12, 3}, {1, 1}, {28, 1}, {25, 2}}};
    auto drawSide = [&](const auto& stacks, bool isBlack) {
        for (int layer = 1; layer <= 15; ++layer)
            for (const Stack& st : stacks) {
                if (layer > st.count)
                    continue;
                const QPoint at = s.places[st.place][layer];
                // A place right of the tray test takes the edge-on tray sprite, any other the
                // checker sprite.
                if (at.x() > s.places[1][1].x() + 10)
                    blit(out, s.tray, QRect(0, isBlack ? 0 : th, tw, th), at, qRgb(0, 0, 0));
                else
                    blit(out, s.checkers, QRect(0, isBlack ? 0 : h, w, h), at, qRgb(0, 0, 0));
            }
    };
    drawSide(black, true);
    drawSide(white, false);
    const Spots at = spots(s);
    const int dw = s.dice.width() / 6;
    const int dh = s.dice.height() / 2;
    // Black dice come from the upper row keyed on black, white dice from the lower row keyed on
    // white; a roll's second die stands one face plus 3 px to the right.
    auto die = [&](int value, bool isBlack, QPoint to) {
        blit(out, s.dice, QRect((value - 1) * dw, isBlack ? 0 : dh, dw, dh), to,
             isBlack ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    };
    die(5, true, at.blackDice.topLeft());
    die(3, true, at.blackDice.topLeft() + QPoint(dw + 3, 0));
    die(6, false, at.whiteDice.topLeft());
    die(4, false, at.whiteDice.topLeft() + QPoint(dw + 3, 0));
    const int fw = s.cubes.width() / 7;
    // The sheet's second face goes to the owned-by-white spot, cube[4].
    blit(out, s.cubes, QRect(fw, 0, fw, s.cubes.height()), at.cube[4].topLeft(), qRgb(0, 0, 0));
    return out;
}

}  // namespace art
