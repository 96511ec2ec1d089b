#pragma once
#include "test_crypto.h"
#include <QMap>
#include <QObject>
#include <QSslServer>

// The maker's site for the tests: an HTTPS server on 127.0.0.1 (a free port) with the
// test certificate. Each path gets a prepared body; a path without one gets 404.
class HttpsSite : public QObject {
public:
    enum class Way {
        Whole,         // the body as it stands
        StallHalfway,  // the first half of the body, then nothing more
    };

    explicit HttpsSite(const SiteCertificate& certificate);
    QString address() const;
    void serve(const QString& path, const QByteArray& body, Way way = Way::Whole);
    // Request lines seen ("GET /updates/brenvoke"), in order.
    const QList<QByteArray>& requests() const { return requests_; }

private:
    void answer(QSslSocket* socket);

    QSslServer server_;
    QMap<QString, std::pair<QByteArray, Way>> bodies_;
    QMap<QSslSocket*, QByteArray> received_;
    QList<QByteArray> requests_;
};
