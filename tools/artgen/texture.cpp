/*
 * Seeded procedural textures: a hash gives lattice and per-pixel values, Noise smooths and layers
 * them, and fillWood and fillCloth turn them into colours with mix and shade. They write straight
 * into 32-bit scan lines of the rectangle clipped to the image; innerShadow then darkens pixels
 * already filled. The same seed gives the same pattern.
 */
#include "texture.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Xor-shifts and multiplications spread every input bit so neighbouring inputs give unrelated
// outputs.
uint32_t hash(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// 3t^2 - 2t^3 has zero slope at 0 and 1, so interpolated noise shows no creases along lattice
// lines.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

int clampByte(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

}  // namespace

double Noise::lattice(int x, int y) const
{
    uint32_t h = hash(static_cast<uint32_t>(x) * 0x9E3779B1U ^ hash(static_cast<uint32_t>(y) + seed_));
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

// Blends the four surrounding lattice values with smoothed weights: the result stays in 0..1 and
// equals the lattice value at whole coordinates.
double Noise::at(double x, double y) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = lattice(ix, iy);
    const double b = lattice(ix + 1, iy);
    const double c = lattice(ix, iy + 1);
    const double d = lattice(ix + 1, iy + 1);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// Each octave has half the weight and 2.03 times the frequency of the last; dividing by the weight
// sum, 1.75 for three octaves, keeps 0..1. octaves must be at least one.
double Noise::fbm(double x, double y, int octaves) const
{
    double sum = 0.0;
    double amplitude = 1.0;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * at(x, y);
        total += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / total;
}

double Noise::grain(int x, int y) const
{
    return (hash(static_cast<uint32_t>(x) * 73856093U ^ static_cast<uint32_t>(y) * 19349663U ^ seed_) & 0xFFFF)
           / 65535.0;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor(clampByte(a.red() + (b.red() - a.red()) * t), clampByte(a.green() + (b.green() - a.green()) * t),
                  clampByte(a.blue() + (b.blue() - a.blue()) * t));
}

QColor shade(const QColor& c, double factor)
{
    return QColor(clampByte(c.red() * factor), clampByte(c.green() * factor), clampByte(c.blue() * factor));
}

void fillWood(QImage& img, const QRect& r, const WoodLook& look, uint32_t seed)
{
    const Noise noise(seed);
    const QRect area = r.intersected(img.rect());
    // With 5 rings per hundred and scale 1, one ring comes every 20 px across the grain.
    const double ringStep = look.ringsPerHundred / 100.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double along = (look.verticalGrain ? y : x) / look.scale;
            const double across = (look.verticalGrain ? x : y) / look.scale;
            const double wander = noise.fbm(along * 0.006, across * 0.02, 4);
            const double rings = across * ringStep + wander * look.waviness;
            const double ring = 0.5 + 0.5 * std::sin(rings * 6.2831853);
            const double late = std::pow(ring, 4.0);  // thin dark late-wood lines
            const double streak = noise.at(along * 0.015, across * 0.9);
            const double fleck = noise.grain(x, y);
            // The weights sum to one over terms in 0..1; t = 0 gives the light colour, 1 the dark.
            double t = 0.45 * late + 0.25 * streak + 0.2 * wander + 0.1 * fleck;
            t = std::clamp(t, 0.0, 1.0);
            line[x] = mix(look.light, look.dark, t).rgb();
        }
    }
}

void fillCloth(QImage& img, const QRect& r, const ClothLook& look, uint32_t seed)
{
    const Noise noise(seed);
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double soft = noise.fbm(x * 0.02, y * 0.02, 3) - 0.5;
            const double fibre = noise.grain(x, y) - 0.5;
            // soft and fibre lie in -0.5..0.5, so mottle 0.07 and fibre 0.06 scale the base
            // between 0.87 and 1.13.
            const double f = 1.0 + 2.0 * look.mottle * soft + 2.0 * look.fibre * fibre;
            line[x] = shade(look.base, f).rgb();
        }
    }
}

// The strongest edge wins and its squared darkness dims the pixel: with depth 10 and strength 0.5,
// the top row keeps 50 % and a pixel 5 px below it 87.5 %.
void innerShadow(QImage& img, const QRect& r, int depth, double strength)
{
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Light falls from the upper left: the top and left rims lie deeper in shadow.
            const int fromTop = y - area.top();
            const int fromLeft = x - area.left();
            const int fromBottom = area.bottom() - y;
            const int fromRight = area.right() - x;
            double dark = 0.0;
            auto add = [&](int distance, double weight) {
                if (distance < depth)
                    dark = std::max(dark, weight * (1.0 - double(distance) / depth));
            };
            add(fromTop, 1.0);
            add(fromLeft, 0.8);
            add(fromBottom, 0.35);
            add(fromRight, 0.3);
            if (dark > 0.0)
                line[x] = shade(QColor(line[x]), 1.0 - strength * dark * dark).rgb();
        }
    }
}

}  // namespace art
