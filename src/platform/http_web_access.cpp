#include "platform/http_web_access.h"
#include "base/text_file.h"
#include "platform/log.h"
#include <QEventLoop>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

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

DownloadResult failed(const QString& error, bool unreachable = false)
{
    qCWarning(lcPlatform) << "download failed:" << error;
    return {false, error, unreachable};
}

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool answered(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

// No answer at all: the server could not be reached. A refused certificate is an
// answer that was wrong, not an absent server.
bool unreachableError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError: return true;
    default: return false;
    }
}

QString noAnswerText(const QUrl& url)
{
    return QStringLiteral("No answer from ") + url.host() + QStringLiteral(" in time.");
}

// The outcome of a reply that has finished, its body already handled.
DownloadResult outcomeOf(const QNetworkReply& reply, const QString& address)
{
    if (reply.error() != QNetworkReply::NoError && !answered(reply))
        return failed(reply.errorString(), unreachableError(reply.error()));
    const int status = statusOf(reply);
    if (status < 200 || status >= 300)
        return failed(QStringLiteral("The server answered ") + QString::number(status) + QStringLiteral(" for ") +
                      address);
    if (reply.error() != QNetworkReply::NoError)
        return failed(reply.errorString());
    return {true, {}};
}

// A download into a sink, driven by the reply's signals.
class HttpTransfer : public WebTransfer {
public:
    HttpTransfer(QNetworkReply* reply, QIODevice& sink, qint64 maxBytes, int timeoutMs)
        : reply_(reply), url_(reply->url()), sink_(sink), maxBytes_(maxBytes), timeoutMs_(timeoutMs)
    {
        idle_.setSingleShot(true);
        connect(&idle_, &QTimer::timeout, this,
                [this] { end(failed(noAnswerText(url_), !reply_ || !answered(*reply_))); });
        connect(reply_.data(), &QNetworkReply::metaDataChanged, this, [this] { idle_.start(timeoutMs_); });
        connect(reply_.data(), &QNetworkReply::readyRead, this, [this] { take(); });
        connect(reply_.data(), &QNetworkReply::finished, this, [this] {
            const QPointer<HttpTransfer> alive(this);
            take();
            if (alive && !done_)
                end(outcomeOf(*reply_, url_.toString()));
        });
        idle_.start(timeoutMs_);
    }
    ~HttpTransfer() override
    {
        stop();
        if (reply_)
            reply_->deleteLater();
    }

    void abort() override
    {
        done_ = true;
        stop();
    }

private:
    // Only a successful answer's body goes into the sink, and no more than allowed.
    void take()
    {
        if (done_)
            return;
        const int status = statusOf(*reply_);
        if (status < 200 || status >= 300) {
            reply_->readAll();
            return;
        }
        const QByteArray chunk = reply_->readAll();
        written_ += chunk.size();
        if (written_ > maxBytes_) {
            DownloadResult result =
                failed(QStringLiteral("The download is larger than the %1 bytes expected.").arg(maxBytes_));
            result.tooLarge = true;
            end(result);
            return;
        }
        if (sink_.write(chunk) != chunk.size())
            return end(failed(QStringLiteral("Cannot write the download: ") + sink_.errorString()));
        // The reply's own progress signal is choked to a few a second; this one comes
        // with every piece.
        idle_.start(timeoutMs_);
        const QVariant total = reply_->header(QNetworkRequest::ContentLengthHeader);
        emit progress(written_, total.isValid() ? total.toLongLong() : -1);
    }

    void end(const DownloadResult& result)
    {
        done_ = true;
        stop();
        emit finished(result);
    }

    void stop()
    {
        idle_.stop();
        if (reply_) {
            disconnect(reply_.data(), nullptr, this, nullptr);
            if (!reply_->isFinished())
                reply_->abort();
        }
    }

    // The manager owns the reply and may go first: this transfer can be deleted later.
    QPointer<QNetworkReply> reply_;
    QUrl url_;
    QIODevice& sink_;
    qint64 maxBytes_;
    int timeoutMs_;
    qint64 written_ = 0;
    bool done_ = false;
    QTimer idle_;
};

// A transfer that failed before it began; it reports on the next turn of the loop.
class FailedTransfer : public WebTransfer {
public:
    explicit FailedTransfer(DownloadResult result)
    {
        QTimer::singleShot(0, this, [this, result] {
            if (!aborted_)
                emit finished(result);
        });
    }
    void abort() override { aborted_ = true; }

private:
    bool aborted_ = false;
};

} // namespace

HttpWebAccess::HttpWebAccess(int timeoutMs, QList<QSslCertificate> alsoTrusted)
    : timeoutMs_(timeoutMs), alsoTrusted_(std::move(alsoTrusted))
{
}

QNetworkRequest HttpWebAccess::requestFor(const QUrl& url) const
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!alsoTrusted_.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.addCaCertificates(alsoTrusted_);
        request.setSslConfiguration(tls);
    }
    return request;
}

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
        const int status = statusOf(*reply);
        if (status >= 300 || writeFailed)
            return;
        if (file.write(reply->readAll()) < 0) {
            writeFailed = true;
            reply->abort();
        }
    });
    if (!waitFor(reply.get()))
        return failed(noAnswerText(url), !answered(*reply));
    if (writeFailed)
        return failed(QStringLiteral("Cannot write ") + localFile + QStringLiteral(": ") + file.errorString());
    const DownloadResult outcome = outcomeOf(*reply, address);
    if (!outcome)
        return outcome;
    if (file.write(reply->readAll()) < 0)
        return failed(QStringLiteral("Cannot write ") + localFile + QStringLiteral(": ") + file.errorString());
    if (const QString failure = commitSaveFile(file); !failure.isEmpty())
        return failed(failure);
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
    return answered(*reply);
}

WebTransferPtr HttpWebAccess::startDownload(const QString& address, QIODevice& sink, qint64 maxBytes)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (!isWebAddress(url))
        return WebTransferPtr(new FailedTransfer(failed(QStringLiteral("Not a web address: ") + address)));
    return WebTransferPtr(new HttpTransfer(manager_.get(requestFor(url)), sink, maxBytes, timeoutMs_));
}
