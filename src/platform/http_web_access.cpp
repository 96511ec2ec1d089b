#include "platform/http_web_access.h"
#include "platform/log.h"
#include <QEventLoop>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QNetworkRequest requestFor(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

DownloadResult failed(const QString& error)
{
    qCWarning(lcPlatform) << "download failed:" << error;
    return {false, error};
}

} // namespace

HttpWebAccess::HttpWebAccess(int timeoutMs) : timeoutMs_(timeoutMs) {}

bool HttpWebAccess::waitFor(QNetworkReply* reply)
{
    if (reply->isFinished())
        return true;
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    // Every sign of progress starts the time-out afresh.
    auto progress = [&] { idle.start(timeoutMs_); };
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, progress);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, progress);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start(timeoutMs_);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (timedOut) {
        QObject::disconnect(reply, nullptr, &loop, nullptr);
        reply->abort();
    }
    return !timedOut;
}

DownloadResult HttpWebAccess::downloadFile(const QString& address, const QString& localFile)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (!isWebAddress(url))
        return failed(QStringLiteral("Not a web address: ") + address);
    QSaveFile file(localFile);
    if (!file.open(QIODevice::WriteOnly))
        return failed(QStringLiteral("Cannot write ") + localFile + QStringLiteral(": ") + file.errorString());

    ReplyPtr reply(manager_.get(requestFor(url)));
    bool writeFailed = false;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        // Only a successful answer goes into the file.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 || writeFailed)
            return;
        if (file.write(reply->readAll()) < 0) {
            writeFailed = true;
            reply->abort();
        }
    });
    if (!waitFor(reply.get()))
        return failed(QStringLiteral("No answer from ") + url.host() + QStringLiteral(" in time."));
    if (writeFailed)
        return failed(QStringLiteral("Cannot write ") + localFile + QStringLiteral(": ") + file.errorString());
    if (reply->error() != QNetworkReply::NoError)
        return failed(reply->errorString());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status >= 300)
        return failed(QStringLiteral("The server answered ") + QString::number(status) + QStringLiteral(" for ") +
                      address);
    if (file.write(reply->readAll()) < 0 || !file.commit())
        return failed(QStringLiteral("Cannot write ") + localFile + QStringLiteral(": ") + file.errorString());
    return {true, {}};
}

bool HttpWebAccess::checkInternetConnection(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (!isWebAddress(url))
        return false;
    ReplyPtr reply(manager_.head(requestFor(url)));
    if (!waitFor(reply.get()))
        return false;
    // Any answer of the server counts, an error status too: the server is reachable.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}
