#pragma once
#include "platform/web_access.h"
#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QStringList>

// For tests: serves prepared files from memory and records every request. A started
// download ends on the next turn of the event loop, unless its address is held: then
// it stays under way until aborted.
class FakeWebAccess : public WebAccess {
public:
    DownloadResult downloadFile(const QString& address, const QString& localFile) override;
    bool checkInternetConnection(const QString& address) override;
    WebTransferPtr startDownload(const QString& address, QIODevice& sink, qint64 maxBytes) override;

    void serve(const QString& address, const QByteArray& content) { files_[address] = content; }
    void hold(const QString& address) { held_.insert(address); }
    void setOnline(bool online) { online_ = online; }
    // Every address asked for, downloads and connection tests alike, in order.
    const QStringList& requests() const { return requests_; }
    // Started downloads that have neither ended nor been aborted.
    int underWay() const { return underWay_; }
    int aborted() const { return aborted_; }

private:
    friend class FakeTransfer;
    QMap<QString, QByteArray> files_;
    QSet<QString> held_;
    bool online_ = true;
    QStringList requests_;
    int underWay_ = 0;
    int aborted_ = 0;
};
