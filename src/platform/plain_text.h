#pragma once
// Text from outside (the server, a file) where Qt would read markup: a window title's
// "[*]" and a tool tip that looks like rich text. Labels and message boxes take such
// text with Qt::PlainText instead.
#include <QString>

// The text as a window title shows it: a "[*]" in it is shown, not taken for the
// title's modified mark.
QString plainTitle(const QString& text);
// The text as a tool tip shows it, letter for letter, even when it looks like markup.
QString plainToolTip(const QString& text);
