#include "session/server_connection.h"

#include "platform/tcp_socket.h"
#include "session/commands.h"
#include "session/session_flags.h"

ServerConnection::ServerConnection(SessionFlags& flags)
    : flags_(flags)
    , socket_(std::make_unique<TcpSocket>())
{
}

ServerConnection::~ServerConnection() = default;

bool ServerConnection::isOnline() const
{
    return flags_.isOnline;
}

bool ServerConnection::isConnected() const
{
    return socket_->isConnected();
}

bool ServerConnection::isReady() const
{
    return flags_.isReady;
}

bool ServerConnection::laterLinesWaiting() const
{
    return flags_.laterLinesWaiting;
}

bool ServerConnection::sendLine(const QString& text)
{
    return socket_->isConnected() && socket_->sendData(text);
}

bool ServerConnection::sendLineUnchecked(const QString& text)
{
    return socket_->sendData(text);
}

void ServerConnection::toggleReady()
{
    if (flags_.readyToggleAwaited || !sendLine(command_text::toggleReady))
        return;
    flags_.readyToggleAwaited = true;
}
