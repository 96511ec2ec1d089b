#include "lobby/talk_text.h"
#include "base/split_string.h"

QString firstTalkWord(const QString& text)
{
    const QStringList words = splitString(text, u">\r\n ");
    return words.isEmpty() ? QString() : words.front();
}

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

bool namesGammonBot(const QString& word)
{
    return word.contains(QLatin1String("GammonBot_"));
}
