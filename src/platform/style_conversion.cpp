#include "platform/style_conversion.h"

QColor colourOf(qint32 stored)
{
    const auto bits = quint32(stored);
    return QColor(int(bits & 0xff), int((bits >> 8) & 0xff), int((bits >> 16) & 0xff));
}

qint32 storedColour(const QColor& colour)
{
    return qint32(quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16));
}

QFont fontOf(const FontSetting& style)
{
    QFont font(style.name);
    // A style without a size keeps the font's own.
    if (style.size > 0)
        font.setPointSizeF(style.size);
    font.setItalic(style.italic);
    font.setStrikeOut(style.strikethrough);
    font.setUnderline(style.underline);
    font.setBold(style.bold);
    return font;
}
