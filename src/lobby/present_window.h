#pragma once
// Shows a window that opens by itself or beside the user's work (an invitation, a
// player's first line to you): above the other windows, with the window manager asked
// to draw the user's eye to it, while the focus stays where the user types.
class QWidget;

void presentWithoutFocus(QWidget& window);
