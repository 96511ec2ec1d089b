#pragma once
#include "platform/web_access.h"
#include <QByteArray>
#include <QMap>
#include <QStringList>

// For tests: serves prepared files from memory and records every request.
class FakeWebAccess : public WebAccess {
public:
    DownloadResult downloadFile(const QString& address, const QString& localFile) override;
    bool checkInternetConnection(const QString& address) override;

    void serve(const QString& address, const QByteArray& content) { files_[address] = content; }
    void setOnline(bool online) { online_ = online; }
    // Every address asked for, downloads and connection tests alike, in order.
    const QStringList& requests() const { return requests_; }

private:
    QMap<QString, QByteArray> files_;
    bool online_ = true;
    QStringList requests_;
};
