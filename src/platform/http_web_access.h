#pragma once
#include "platform/web_access.h"
#include <QNetworkAccessManager>

class QNetworkReply;

// Over QNetworkAccessManager (HTTP and HTTPS, redirects followed). The wait is a nested
// event loop that leaves out user input, so the window repaints but takes no clicks;
// timers and sockets go on. A transfer that makes no progress for the time-out fails.
class HttpWebAccess : public WebAccess {
public:
    static constexpr int kDefaultTimeoutMs = 30000;
    explicit HttpWebAccess(int timeoutMs = kDefaultTimeoutMs);

    DownloadResult downloadFile(const QString& address, const QString& localFile) override;
    bool checkInternetConnection(const QString& address) override;

private:
    // Runs the reply to its end; false when it timed out (the reply is then aborted).
    bool waitFor(QNetworkReply* reply);

    QNetworkAccessManager manager_;
    int timeoutMs_;
};
