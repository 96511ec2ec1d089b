#include "https_site.h"
#include <QSslConfiguration>
#include <QSslSocket>

HttpsSite::HttpsSite(const SiteCertificate& certificate)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate.certificate);
    tls.setPrivateKey(certificate.privateKey);
    server_.setSslConfiguration(tls);
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QSslServer::pendingConnectionAvailable, this, [this] {
        while (auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection())) {
            socket->setParent(this);
            connect(socket, &QSslSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
            if (socket->bytesAvailable() > 0)
                answer(socket);
        }
    });
}

QString HttpsSite::address() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(server_.serverPort());
}

void HttpsSite::serve(const QString& path, const QByteArray& body, Way way)
{
    bodies_[path] = {body, way};
}

void HttpsSite::answer(QSslSocket* socket)
{
    QByteArray& received = received_[socket];
    received += socket->readAll();
    if (!received.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> words = received.left(received.indexOf("\r\n")).split(' ');
    received.clear();
    const QByteArray method = words.value(0), path = words.value(1);
    requests_.append(method + ' ' + path);
    const auto found = bodies_.constFind(QString::fromUtf8(path));
    if (found == bodies_.constEnd()) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
        socket->disconnectFromHost();
        return;
    }
    const auto& [body, way] = *found;
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
    if (way == Way::StallHalfway) {
        socket->write(body.left(body.size() / 2));
        socket->flush();
        return;
    }
    socket->write(body);
    socket->disconnectFromHost();
}
