#pragma once
#include <QPixmap>

// The exit dialog's five pictures (1 to 5) and its update icon, drawn rather than
// shipped: 32 by 32 pixels each.
QPixmap exitPicture(int number);
QPixmap exitUpdateIcon();
