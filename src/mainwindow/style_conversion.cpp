#include "mainwindow/style_conversion.h"

QColor colourOf(qint32 stored)
{
    const auto bits = quint32(stored);
    return QColor(int(bits & 0xff), int((bits >> 8) & 0xff), int((bits >> 16) & 0xff));
}

QFont fontOf(const FontSetting& style)
{
    QFont font(style.name);
    font.setPointSizeF(style.size);
    font.setItalic(style.italic);
    font.setStrikeOut(style.strikethrough);
    font.setUnderline(style.underline);
    font.setBold(style.bold);
    return font;
}
