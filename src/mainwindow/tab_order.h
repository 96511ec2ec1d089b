#pragma once
// The keyboard's way through a window: pane after pane in the order given, and inside a
// pane its controls as one reads them, row by row and left to right, whatever order the
// rooms made them in. A control inside another one that takes the focus (a text pane's
// scroll bar) is that control's business and is left out.
#include <QList>

class QWidget;

void orderTabsByPanes(const QList<QWidget*>& panes);
