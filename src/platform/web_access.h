#pragma once
#include <QObject>
#include <QString>
#include <memory>

class QIODevice;

struct DownloadResult {
    bool ok = false;
    QString error;  // why it failed, for the user; empty on success
    // No answer came from the server at all (no route, refused, no reply in time),
    // as opposed to an answer that was wrong.
    bool unreachable = false;
    // The answer was longer than the caller allows.
    bool tooLarge = false;
    explicit operator bool() const { return ok; }
};

// One download under way. Its body goes into the sink as it arrives; finished comes
// once, unless the transfer was aborted.
class WebTransfer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Stops the transfer; no finished follows. What reached the sink stays there.
    virtual void abort() = 0;

signals:
    void progress(qint64 received, qint64 total);  // total is -1 while unknown
    void finished(const DownloadResult& result);
};

// A transfer may be let go inside its own finished: it is stopped at once and deleted
// on the next turn of the event loop.
struct WebTransferDeleter {
    void operator()(WebTransfer* transfer) const
    {
        transfer->abort();
        transfer->deleteLater();
    }
};
using WebTransferPtr = std::unique_ptr<WebTransfer, WebTransferDeleter>;

// Downloads and the internet test. The first two wait for their answer, at most a
// time-out; startDownload returns at once.
class WebAccess {
public:
    virtual ~WebAccess() = default;
    // Writes what the web address holds to the local file. On any failure (an HTTP
    // error status included) the file is left as it was.
    virtual DownloadResult downloadFile(const QString& address, const QString& localFile) = 0;
    // True when the server of the address answers.
    virtual bool checkInternetConnection(const QString& address) = 0;
    // Starts a download of the address into the sink, which must stay open until the
    // transfer ends. Only a successful answer's body is written; one longer than
    // maxBytes ends the transfer as failed.
    virtual WebTransferPtr startDownload(const QString& address, QIODevice& sink, qint64 maxBytes) = 0;
};
