#include "base/split_string.h"

namespace {

void appendUnlessEmpty(QStringList& pieces, QStringView piece)
{
    if (!piece.isEmpty())
        pieces.append(piece.toString());
}

}

QStringList splitString(QStringView text, QStringView delimiters, SplitMode mode)
{
    QStringList pieces;
    if (mode == SplitMode::Characters) {
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (delimiters.contains(text[i])) {
                appendUnlessEmpty(pieces, text.mid(start, i - start));
                start = i + 1;
            }
        }
        appendUnlessEmpty(pieces, text.mid(start));
        return pieces;
    }

    if (delimiters.isEmpty()) {
        appendUnlessEmpty(pieces, text);
        return pieces;
    }
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(delimiters); at >= 0; at = text.indexOf(delimiters, start)) {
        appendUnlessEmpty(pieces, text.mid(start, at - start));
        start = at + delimiters.size();
    }
    appendUnlessEmpty(pieces, text.mid(start));
    return pieces;
}
