#pragma once
#include <QString>

// Text from outside (the server, a file) as a pane may hold it: each control character
// becomes its visible picture (a NUL shows as U+2400), so none of them can end or hide
// the text for a screen reader; the rarely shown C1 controls are dropped. The line
// breaks and tabs that keep is asks for stay as they are.
enum class KeptBreaks { None, Tabs, TabsAndLineBreaks };
QString visibleText(const QString& text, KeptBreaks keep);
