#pragma once
// Procedural surfaces for the generated art: smooth value noise and the wood, cloth
// and leather fills built on it. Everything is repeatable for a given seed, so a
// rebuild draws the same pictures.
#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdint>

namespace art {

// Smooth value noise on an integer lattice, values in [0, 1].
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}
    double at(double x, double y) const;
    // Octaves of halving amplitude and doubling frequency, normalised to [0, 1].
    double fbm(double x, double y, int octaves) const;
    // A per-pixel random value in [0, 1] (grain, fibres).
    double grain(int x, int y) const;

private:
    double lattice(int x, int y) const;
    uint32_t seed_;
};

QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double factor);

struct WoodLook {
    QColor light;
    QColor dark;
    double ringsPerHundred = 3.0;  // growth rings across the grain per 100 px
    double waviness = 5.0;         // how far the rings wander
    bool verticalGrain = false;    // grain running down instead of across
    double scale = 1.0;            // size of the pattern: 2 draws every feature twice as large
};

struct ClothLook {
    QColor base;
    double mottle = 0.05;  // large, soft light variation
    double fibre = 0.05;   // per-pixel fibre noise
};

// Fill the rectangle of the image with the surface; the pattern depends on the
// absolute pixel position, so neighbouring fills with one seed join seamlessly.
void fillWood(QImage& img, const QRect& r, const WoodLook& look, uint32_t seed);
void fillCloth(QImage& img, const QRect& r, const ClothLook& look, uint32_t seed);

// Darken the rectangle's rim towards its inside edge, as a recess in a frame looks.
void innerShadow(QImage& img, const QRect& r, int depth, double strength);

}  // namespace art
