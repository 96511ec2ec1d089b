#pragma once
// The sprite sheets of a style. The board draws them with a colour key: pure black is
// transparent on the checker, tray, cube and black dice sheets, pure white on the
// white dice row. The sprites therefore never use the key colour themselves, and the
// last pixel row and column of each checker cell stay transparent, because the board
// erases a checker one pixel narrower and lower than its cell.
#include "style.h"

#include <QImage>

namespace art {

QImage paintCheckerSheet(const Style& style);  // "checkers.bmp"
QImage paintTraySheet(const Style& style);     // "wbflat.bmp"
QImage paintDiceSheet(const Style& style);     // "dice.bmp"
QImage paintCubeSheet(const Style& style);     // "cubes.bmp"

}  // namespace art
