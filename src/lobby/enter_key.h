#pragma once
// Enter (either key) pressed in a box that sends what was typed.
#include <QEvent>
#include <QKeyEvent>

inline bool isEnterPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
