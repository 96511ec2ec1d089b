#pragma once
#include <QString>

// A typed or pasted text as exactly one server line: every run of line breaks and other
// control characters becomes one blank, so a pasted "hi\r\nresign" can never become a
// second command.
QString oneLine(const QString& text);
