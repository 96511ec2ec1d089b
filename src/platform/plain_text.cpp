#include "platform/plain_text.h"
#include <QTextDocument>

QString plainTitle(const QString& text)
{
    // Qt shows a doubled mark as one, and leaves out a single one.
    QString title = text;
    return title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

QString plainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
