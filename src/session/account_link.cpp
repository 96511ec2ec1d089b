#include "session/account_link.h"

#include "platform/tcp_socket.h"

TcpAccountLink::TcpAccountLink(QObject* parent) : AccountLink(parent), socket_(new TcpSocket(this))
{
    connect(socket_, &TcpSocket::connected, this, &AccountLink::connected);
    connect(socket_, &TcpSocket::dataArrival, this, [this] { emit received(socket_->getData()); });
    connect(socket_, &TcpSocket::closed, this, &AccountLink::closed);
    connect(socket_, &TcpSocket::error, this,
            [this](int, const QString& description) { emit failed(description); });
}

TcpAccountLink::~TcpAccountLink() = default;

bool TcpAccountLink::isConnected() const
{
    return socket_->state() == TcpSocket::Connected;
}

bool TcpAccountLink::isConnecting() const
{
    return socket_->state() == TcpSocket::Connecting;
}

void TcpAccountLink::connectTo(const QString& host, quint16 port)
{
    socket_->remoteHost = host;
    socket_->remotePort = port;
    socket_->connectToServer();
}

bool TcpAccountLink::send(const QString& text)
{
    return socket_->sendData(text);
}
