#pragma once
#include "platform/web_access.h"
#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>

class QNetworkReply;
class QNetworkRequest;

// Over QNetworkAccessManager (HTTP and HTTPS, redirects followed, never from HTTPS to
// HTTP). The waits of downloadFile and checkInternetConnection are a nested event loop
// that leaves out user input, so the window repaints but takes no clicks; timers and
// sockets go on. A transfer that makes no progress for the time-out fails.
class HttpWebAccess : public WebAccess {
public:
    static constexpr int kDefaultTimeoutMs = 30000;
    // Certificates given here are trusted besides the system's (a test server's own).
    explicit HttpWebAccess(int timeoutMs = kDefaultTimeoutMs, QList<QSslCertificate> alsoTrusted = {});

    DownloadResult downloadFile(const QString& address, const QString& localFile) override;
    bool checkInternetConnection(const QString& address) override;
    WebTransferPtr startDownload(const QString& address, QIODevice& sink, qint64 maxBytes) override;

private:
    // Runs the reply to its end; false when it timed out (the reply is then aborted).
    bool waitFor(QNetworkReply* reply);
    QNetworkRequest requestFor(const QUrl& url) const;

    QNetworkAccessManager manager_;
    int timeoutMs_;
    QList<QSslCertificate> alsoTrusted_;
};
