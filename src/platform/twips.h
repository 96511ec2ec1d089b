#pragma once

class QScreen;

// Outer window sizes and places, and the settings that store them, are measured in
// twips: 1440 per logical inch, so 15 per pixel at 96 dots per inch.
struct TwipsPerPixel {
    int x = 15;
    int y = 15;
};

// The given screen's, or the primary screen's; 15 in both directions without a screen.
TwipsPerPixel twipsPerPixel(const QScreen* screen = nullptr);

// Twips per pixel at a logical resolution, rounded to a whole number, at least 1.
int twipsPerPixelForDpi(double dotsPerInch);
