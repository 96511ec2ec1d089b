#include "mainwindow/window_caption.h"

namespace {
// The name, then seven blanks before the time.
const QString kCaptionStart = QStringLiteral("Brenvoke       ");
const QString kTimeFormat = QStringLiteral("h:mm AP");
const QString kBetween = QStringLiteral(" - ");
const QString kDateFormat = QStringLiteral("dddd, MMM d yyyy");
} // namespace

QString windowCaption(const QDateTime& at, const QLocale& locale)
{
    return kCaptionStart + locale.toString(at.time(), kTimeFormat) + kBetween + locale.toString(at.date(), kDateFormat);
}
