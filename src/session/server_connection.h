#pragma once
// The program's one road to the game server: the socket, and every line a room sends.
// It exists from the program's start, before the rooms that send; nothing is online or
// sent until the session opens the socket. The session handles the socket's events.
//
// A sent text may hold the password, so it is never logged or echoed.
#include "base/server_link.h"

#include <memory>

struct SessionFlags;
class TcpSocket;

class ServerConnection final : public ServerLink {
public:
    // Online and ready are the session's flags, as the session sets them.
    explicit ServerConnection(SessionFlags& flags);
    ~ServerConnection() override;

    bool isOnline() const override;
    bool isConnected() const override;
    bool isReady() const override;
    bool laterLinesWaiting() const override;
    bool sendLine(const QString& text) override;
    bool sendLineUnchecked(const QString& text) override;
    // A second toggle before the server's answer to the first would flip the state back.
    void toggleReady() override;

    TcpSocket& socket() { return *socket_; }

private:
    SessionFlags& flags_;
    std::unique_ptr<TcpSocket> socket_;
};
