#pragma once
// The keys that open a control's context menu from the keyboard: the Menu key and
// Shift+F10. A screen reader's user has no right button; the platform turns the Menu
// key into a context-menu event as well, which reaches the menu once it is open.
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>

inline bool isMenuKeyPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// A context menu asked for from the keyboard (some platforms send only this).
inline bool isKeyboardMenuRequest(const QEvent* event)
{
    return event->type() == QEvent::ContextMenu
        && static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
}
