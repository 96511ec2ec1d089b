#pragma once
// Cuts a text into pieces at every character of a separator set, dropping empty
// pieces, as every reader of server text does.
#include <QStringList>
#include <QStringView>

inline QStringList splitAtAny(QStringView text, QStringView separators)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.contains(text[i])) {
            if (i > start)
                out << text.mid(start, i - start).toString();
            start = i + 1;
        }
    }
    return out;
}
