#pragma once
#include <QByteArray>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

// A tiny HTTP server on 127.0.0.1 (a free port) for the web tests. Each path gets a
// prepared raw answer; a path without one is never answered.
class HttpResponder : public QObject {
public:
    HttpResponder()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                serve(socket);
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

    void answer(const QString& path, int status, const QByteArray& body, const QByteArray& extraHeaders = {})
    {
        answers_[path] = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: " +
                         QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }
    void redirect(const QString& path, const QString& to)
    {
        answer(path, 302, {}, "Location: " + url(to).toUtf8() + "\r\n");
    }
    // Request lines seen ("GET /x"), in order.
    const QList<QByteArray>& requests() const { return requests_; }

private:
    void serve(QTcpSocket* socket)
    {
        socket->setParent(this);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            buffered_[socket] += socket->readAll();
            const QByteArray& received = buffered_[socket];
            if (!received.contains("\r\n\r\n"))
                return;
            const QList<QByteArray> words = received.left(received.indexOf("\r\n")).split(' ');
            const QByteArray method = words.value(0), path = words.value(1);
            requests_.append(method + ' ' + path);
            const auto found = answers_.constFind(QString::fromUtf8(path));
            if (found == answers_.constEnd())
                return;
            QByteArray reply = *found;
            if (method == "HEAD")
                reply = reply.left(reply.indexOf("\r\n\r\n") + 4);
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }

    QTcpServer server_;
    QMap<QString, QByteArray> answers_;
    QMap<QTcpSocket*, QByteArray> buffered_;
    QList<QByteArray> requests_;
};
