#include "base/one_line.h"

QString oneLine(const QString& text)
{
    QString line;
    line.reserve(text.size());
    bool inRun = false;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            if (!inRun)
                line += QLatin1Char(' ');
            inRun = true;
            continue;
        }
        inRun = false;
        line += c;
    }
    return line;
}
