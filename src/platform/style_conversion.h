#pragma once
#include "base/font_setting.h"
#include <QColor>
#include <QFont>

// A stored colour value (red in the low byte, then green, then blue) as a colour.
QColor colourOf(qint32 stored);
// The stored colour value of a colour.
qint32 storedColour(const QColor& colour);
// The font a text style describes.
QFont fontOf(const FontSetting& style);
