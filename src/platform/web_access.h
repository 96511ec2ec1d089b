#pragma once
#include <QString>

struct DownloadResult {
    bool ok = false;
    QString error;  // why it failed, for the user; empty on success
    explicit operator bool() const { return ok; }
};

// Downloads and the internet test. Both wait for their answer, at most a time-out.
class WebAccess {
public:
    virtual ~WebAccess() = default;
    // Writes what the web address holds to the local file. On any failure (an HTTP
    // error status included) the file is left as it was.
    virtual DownloadResult downloadFile(const QString& address, const QString& localFile) = 0;
    // True when the server of the address answers.
    virtual bool checkInternetConnection(const QString& address) = 0;
};
