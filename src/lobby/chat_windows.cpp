/*
 * Keeps guarded pointers to the chat windows it opened, so a window deleted on close becomes a
 * null entry that lookups skip and open() prunes before counting. New windows are placed beside
 * the main window, staggered by the number of live windows, and shown without taking the focus.
 */
#include "lobby/chat_windows.h"
#include "lobby/present_window.h"
#include "lobby/styled_append.h"
#include "lobby/talk_text.h"
#include <QScreen>

ChatWindows::~ChatWindows()
{
    // Only windows still alive are deleted; a null pointer is a window already gone.
    for (const QPointer<ChatWindow>& window : std::as_const(windows_))
        delete window.data();
}

ChatWindow* ChatWindows::find(const QString& partner) const
{
    for (const QPointer<ChatWindow>& window : windows_) {
        if (window && window->chatWith() == partner)
            return window.data();
    }
    return nullptr;
}

ChatWindow* ChatWindows::open(const QString& partner)
{
    if (namesGammonBot(partner))
        return nullptr;
    // Pruning first makes windows_.size() the count of live windows, which sets how far down the
    // new one opens.
    windows_.removeAll(QPointer<ChatWindow>());
    auto* window = new ChatWindow(parts_, partner);
    const QWidget& main = parts_.beside;
    // Without a screen, the main window's own frame bounds the placement.
    const QRect screen = main.screen() ? main.screen()->availableGeometry() : main.frameGeometry();
    window->move(besideMainWindow(main.frameGeometry(), window->frameGeometry().size(), screen, windows_.size()));
    windows_.append(window);
    presentWithoutFocus(*window);
    return window;
}

ChatWindow* ChatWindows::show(const QString& partner)
{
    ChatWindow* window = find(partner);
    if (!window)
        return open(partner);
    window->show();
    window->raise();
    return window;
}

void ChatWindows::applyBackground()
{
    for (ChatWindow* window : windows())
        setTalkPaneBackground(*window->history(), parts_.style.kibitzBackground());
}

void ChatWindows::closeAll()
{
    // Loops over a copy, so the loop does not depend on windows_ staying unchanged while windows
    // close.
    const QList<QPointer<ChatWindow>> open = windows_;
    for (const QPointer<ChatWindow>& window : open) {
        if (window)
            window->close();
    }
}

QList<ChatWindow*> ChatWindows::windows() const
{
    QList<ChatWindow*> open;
    for (const QPointer<ChatWindow>& window : windows_) {
        if (window)
            open.append(window.data());
    }
    return open;
}
