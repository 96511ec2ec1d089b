#pragma once
#include "base/font_setting.h"
#include <QColor>
#include <QFont>

// A stored colour value (red in the low byte, then green, then blue) as a colour.
QColor colourOf(qint32 stored);
// The font a text style describes.
QFont fontOf(const FontSetting& style);
