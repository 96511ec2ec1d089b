#include "display/geometry.h"

#include "game/checkers.h"

#include <QList>
#include <cmath>
#include <limits>

PixelPlace CheckerPlaces::at(int point, int slot) const
{
    if (point < 1 || point > place::Count || slot < 1 || slot > place::SlotsPerPlace)
        return {};
    return places_[point - 1][slot - 1];
}

void CheckerPlaces::set(int point, int slot, PixelPlace p)
{
    if (point < 1 || point > place::Count || slot < 1 || slot > place::SlotsPerPlace)
        return;
    places_[point - 1][slot - 1] = p;
}

int roundHalfEven(double v)
{
    return static_cast<int>(std::nearbyint(v));   // the default rounding mode goes to even
}

namespace {

struct Key {
    const char* name;
    int16_t Geometry::*field;
};

constexpr Key kKeys[] = {
    {"sp_left", &Geometry::sp_left},
    {"sp_top", &Geometry::sp_top},
    {"sp_bottom", &Geometry::sp_bottom},
    {"sp_bar", &Geometry::sp_bar},
    {"sp_bearOffx", &Geometry::sp_bearOffx},
    {"sp_bearOffy", &Geometry::sp_bearOffy},
    {"sp_chipOffset", &Geometry::sp_chipOffset},
    {"sp_cubex", &Geometry::sp_cubex},
};

std::optional<int16_t> toInt16(QStringView text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(r);
}

bool fits16(int v)
{
    return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

} // namespace

GeometryLine applyGeometryLine(QStringView line, Geometry& geometry)
{
    QList<QStringView> pieces;
    for (QStringView piece : line.tokenize(u' ')) {
        for (QStringView part : piece.tokenize(u'='))
            if (!part.isEmpty())
                pieces.append(part);
    }
    if (pieces.size() != 2)
        return GeometryLine::Ignored;
    for (const Key& key : kKeys) {
        if (pieces[0] != QLatin1StringView(key.name))
            continue;
        const std::optional<int16_t> value = toInt16(pieces[1]);
        if (!value)
            return GeometryLine::BadValue;
        geometry.*key.field = *value;
        return GeometryLine::Set;
    }
    return GeometryLine::Ignored;
}

std::optional<Geometry> parseGeometry(QStringView text, const Geometry& base)
{
    Geometry g = base;
    for (QStringView line : text.tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (applyGeometryLine(line, g) == GeometryLine::BadValue)
            return std::nullopt;
    }
    return g;
}

std::optional<CheckerPlaces> buildCheckerPlaces(const Geometry& g, const SpriteMetrics& m)
{
    // Work in 32-bit (and double for the fractions); only the results must fit a checker
    // record's 16 bits.
    const int w = m.checkerWidth;
    const double layer = m.checkerHeight / 5.0;
    const double trayStep = m.trayHeight / 2.0;
    const int pitch = w + g.sp_chipOffset;
    int x[place::Count + 1][place::SlotsPerPlace + 1] = {};
    int y[place::Count + 1][place::SlotsPerPlace + 1] = {};

    for (int p = 1; p <= 24; ++p) {
        const bool bottom = p <= 12;
        const int column = bottom ? 12 - p : p - 13;
        const bool pastBar = bottom ? p <= 6 : p >= 19;
        const int px = g.sp_left + column * pitch + (pastBar ? g.sp_bar : 0);
        for (int k = 1; k <= 5; ++k)
            y[p][k] = bottom ? m.boardHeight - g.sp_bottom - (k - 1) * w : g.sp_top + (k - 1) * w;
        // Second and third layers stand on the layer below, a fifth of a checker further
        // towards the middle: 6 on 5 ... 10 on 1, then 11 on 10 ... 15 on 6.
        const double towardsMiddle = bottom ? -layer : layer;
        for (int k = 6; k <= 10; ++k)
            y[p][k] = roundHalfEven(y[p][11 - k] + towardsMiddle);
        for (int k = 11; k <= 15; ++k)
            y[p][k] = roundHalfEven(y[p][21 - k] + towardsMiddle);
        for (int k = 1; k <= 15; ++k)
            x[p][k] = px;
    }
    for (int k = 1; k <= 15; ++k) {
        x[place::WhiteTray][k] = x[24][k] + w + g.sp_bearOffx;
        y[place::WhiteTray][k] = k == 1 ? g.sp_top : roundHalfEven(y[place::WhiteTray][k - 1] + trayStep);
        x[place::BlackBar][k] = roundHalfEven((x[18][k] + x[19][k]) / 2.0);
        y[place::BlackBar][k] = y[19][k] + 14;
        x[place::BlackTray][k] = x[1][k] + w + g.sp_bearOffx;
        y[place::BlackTray][k] = k == 1 ? roundHalfEven(m.boardHeight - g.sp_bottom + w - trayStep)
                                        : roundHalfEven(y[place::BlackTray][k - 1] - trayStep);
        x[place::WhiteBar][k] = roundHalfEven((x[6][k] + x[7][k]) / 2.0);
        y[place::WhiteBar][k] = y[6][k] - 14;
    }

    CheckerPlaces places;
    for (int p = 1; p <= place::Count; ++p) {
        for (int k = 1; k <= place::SlotsPerPlace; ++k) {
            if (!fits16(x[p][k]) || !fits16(y[p][k]))
                return std::nullopt;
            places.set(p, k, {static_cast<int16_t>(x[p][k]), static_cast<int16_t>(y[p][k])});
        }
    }
    return places;
}
