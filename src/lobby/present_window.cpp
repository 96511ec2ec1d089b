#include "lobby/present_window.h"
#include <QApplication>
#include <QWidget>

void presentWithoutFocus(QWidget& window)
{
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.show();
    window.raise();
    // Until the user turns to it; a window that has the focus already is left alone.
    QApplication::alert(&window);
}
