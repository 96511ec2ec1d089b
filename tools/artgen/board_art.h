#pragma once
// The empty board of a style ("board.jpg") and its lower-panel picture ("picTray.jpg").
#include "style.h"

#include <QImage>

namespace art {

QImage paintBoard(const Style& style);
QImage paintPanel(const Style& style, int height);

}  // namespace art
