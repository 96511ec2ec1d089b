#include "support/fake_web_access.h"
#include <QIODevice>
#include <QSaveFile>
#include <QTimer>

class FakeTransfer : public WebTransfer {
public:
    FakeTransfer(FakeWebAccess& web, const QString& address, QIODevice& sink, qint64 maxBytes) : web_(web)
    {
        ++web_.underWay_;
        if (web_.held_.contains(address))
            return;
        QTimer::singleShot(0, this, [this, address, &sink, maxBytes] {
            if (!active_)
                return;
            end();
            if (!web_.online_)
                return emit finished({false, QStringLiteral("offline"), true});
            const auto found = web_.files_.constFind(address);
            if (found == web_.files_.constEnd())
                return emit finished({false, QStringLiteral("The server answered 404 for ") + address});
            if (found->size() > maxBytes)
                return emit finished({false, QStringLiteral("larger than allowed"), false, true});
            sink.write(*found);
            emit progress(found->size(), found->size());
            emit finished({true, {}});
        });
    }
    void abort() override
    {
        if (active_) {
            end();
            ++web_.aborted_;
        }
    }

private:
    void end()
    {
        active_ = false;
        --web_.underWay_;
    }

    FakeWebAccess& web_;
    bool active_ = true;
};

DownloadResult FakeWebAccess::downloadFile(const QString& address, const QString& localFile)
{
    requests_.append(address);
    if (!online_)
        return {false, QStringLiteral("offline"), true};
    const auto found = files_.constFind(address);
    if (found == files_.constEnd())
        return {false, QStringLiteral("The server answered 404 for ") + address};
    QSaveFile file(localFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(*found) < 0 || !file.commit())
        return {false, QStringLiteral("Cannot write ") + localFile};
    return {true, {}};
}

bool FakeWebAccess::checkInternetConnection(const QString& address)
{
    requests_.append(address);
    return online_;
}

WebTransferPtr FakeWebAccess::startDownload(const QString& address, QIODevice& sink, qint64 maxBytes)
{
    requests_.append(address);
    return WebTransferPtr(new FakeTransfer(*this, address, sink, maxBytes));
}
