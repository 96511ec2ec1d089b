#pragma once
#include <QColor>
#include <QImage>
#include <QRect>

class QPaintDevice;

// The part `spriteRect` of `sprite` as an image of its own in which every pixel of the
// transparent colour (alpha ignored) is fully transparent and every other pixel fully
// opaque. Parts of the rectangle outside the sprite are transparent.
QImage maskedSprite(const QImage& sprite, const QRect& spriteRect, const QColor& transparent);

// Draws the sprite rectangle of `sprite` at (x, y) on `output`: where a sprite pixel has
// the transparent colour, the pixel of `background` at the same place shows instead.
// `output` and `background` may be the same image (the usual case: a sprite drawn onto
// the board). Everything outside the rectangle at (x, y) stays as it was.
void drawTransparent(QPaintDevice& output, const QImage& background, const QImage& sprite, const QRect& spriteRect,
                     int x, int y, const QColor& transparent);
