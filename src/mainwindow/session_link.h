#pragma once
// The server as the rooms built before the session send to it: the game, the
// full-screen window's kibitz line and the invitation windows exist from the window's
// start, the session only once the window has loaded. Until the session is attached
// nothing is online or connected and nothing is sent.
#include "base/server_link.h"

class SessionLink final : public ServerLink {
public:
    void attach(ServerLink* session) { session_ = session; }

    bool isOnline() const override { return session_ && session_->isOnline(); }
    bool isConnected() const override { return session_ && session_->isConnected(); }
    bool isReady() const override { return session_ && session_->isReady(); }
    bool sendLine(const QString& text) override { return session_ && session_->sendLine(text); }
    bool sendLineUnchecked(const QString& text) override { return session_ && session_->sendLineUnchecked(text); }
    void toggleReady() override
    {
        if (session_)
            session_->toggleReady();
    }

private:
    ServerLink* session_ = nullptr;
};
