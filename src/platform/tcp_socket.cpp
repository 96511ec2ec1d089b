#include "platform/tcp_socket.h"

#include <QTcpSocket>

namespace {
constexpr char kLineEnd[] = "\r\n";
}

SocketErrorText socketErrorText(QAbstractSocket::SocketError qtError, const QString& qtText)
{
    switch (qtError) {
    case QAbstractSocket::HostNotFoundError:
        return {11001, QStringLiteral("Host not found")};
    case QAbstractSocket::ConnectionRefusedError:
        return {10061, QStringLiteral("Connection refused")};
    case QAbstractSocket::SocketTimeoutError:
        return {10060, QStringLiteral("Connection timed out")};
    case QAbstractSocket::NetworkError:
        return {10065, QStringLiteral("No route to host")};
    case QAbstractSocket::RemoteHostClosedError:
        return {10054, QStringLiteral("Connection reset by peer")};
    default:
        return {10050, qtText};
    }
}

TcpSocket::TcpSocket(QObject* parent)
    : QObject(parent)
    , socket_(new QTcpSocket(this))
{
    socket_->setReadBufferSize(kReadBufferBytes);
    connect(socket_, &QTcpSocket::connected, this, &TcpSocket::connected);
    connect(socket_, &QTcpSocket::readyRead, this, &TcpSocket::dataArrival);
    connect(socket_, &QTcpSocket::disconnected, this, &TcpSocket::onDisconnected);
    connect(socket_, &QTcpSocket::errorOccurred, this, &TcpSocket::onSocketError);
}

TcpSocket::~TcpSocket()
{
    ownClose_ = true;
    socket_->abort();
}

void TcpSocket::connectToServer()
{
    ownClose_ = true;
    socket_->abort();
    ownClose_ = false;
    errorState_ = false;
    socket_->connectToHost(remoteHost, remotePort);
}

void TcpSocket::close()
{
    ownClose_ = true;
    errorState_ = false;
    if (socket_->state() == QAbstractSocket::ConnectedState)
        socket_->disconnectFromHost(); // lines already sent still go out
    else
        socket_->abort();
}

TcpSocket::State TcpSocket::state() const
{
    if (errorState_)
        return Error;
    switch (socket_->state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        return Connecting;
    case QAbstractSocket::ConnectedState:
        return Connected;
    default:
        return Closed;
    }
}

bool TcpSocket::sendData(const QString& line)
{
    if (socket_->state() != QAbstractSocket::ConnectedState)
        return false;
    return socket_->write(line.toLatin1() + kLineEnd) >= 0;
}

QString TcpSocket::getData()
{
    return QString::fromLatin1(socket_->readAll());
}

QString TcpSocket::getData(qint64 most)
{
    return QString::fromLatin1(socket_->read(most));
}

qint64 TcpSocket::bytesWaiting() const
{
    return socket_->bytesAvailable();
}

bool TcpSocket::isConnected() const
{
    return state() == Connected;
}

void TcpSocket::onDisconnected()
{
    if (!ownClose_ && !errorState_)
        emit closed();
}

void TcpSocket::onSocketError()
{
    const auto qtError = socket_->error();
    // The server ending the connection is reported as closed() by onDisconnected.
    if (ownClose_ || qtError == QAbstractSocket::RemoteHostClosedError)
        return;
    errorState_ = true;
    const SocketErrorText text = socketErrorText(qtError, socket_->errorString());
    emit error(text.number, text.description);
}
