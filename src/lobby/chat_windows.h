#pragma once
// The open private chat windows, in the order they were opened. A partner's window is
// found here by the partner it was opened with, exactly as written; a closed window leaves the registry
// by itself.
#include "lobby/chat_window.h"
#include <QList>
#include <QPointer>

class ChatWindows {
public:
    explicit ChatWindows(ChatParts parts) : parts_(parts) {}
    ~ChatWindows();
    ChatWindows(const ChatWindows&) = delete;
    ChatWindows& operator=(const ChatWindows&) = delete;

    // The first open window with this partner, or null.
    ChatWindow* find(const QString& partner) const;
    // A new window with the partner, shown without taking the focus. Never for a
    // GammonBot_ (null then).
    ChatWindow* open(const QString& partner);
    // The partner's open window shown and raised, or a new one.
    ChatWindow* show(const QString& partner);
    // Server lines open no more windows than this; the player's own command opens his
    // window all the same.
    static constexpr int kMaxOpen = 10;
    bool full() const { return windows().size() >= kMaxOpen; }
    void closeAll();
    // The open windows' histories take the kibitz background the preferences chose.
    void applyBackground();
    QList<ChatWindow*> windows() const;

private:
    ChatParts parts_;
    QList<QPointer<ChatWindow>> windows_;
};
