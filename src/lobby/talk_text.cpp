#include "lobby/talk_text.h"
#include "base/split_string.h"

QString firstTalkWord(const QString& text)
{
    const QStringList words = splitString(text, u">\r\n ");
    return words.isEmpty() ? QString() : words.front();
}

bool namesGammonBot(const QString& word)
{
    return word.contains(QLatin1String("GammonBot_"));
}
