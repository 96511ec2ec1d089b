#pragma once
#include <QString>
#include <QUrl>

// Opens a file or a web address with the program the desktop associates with it.
class ShellExecutor {
public:
    virtual ~ShellExecutor() = default;
    // False when the desktop could not open it; callers may ignore that.
    virtual bool runShellExecute(const QString& fileOrAddress) = 0;
};

// Through QDesktopServices.
class DesktopShellExecutor : public ShellExecutor {
public:
    bool runShellExecute(const QString& fileOrAddress) override;
};

// The address to open: web and mail addresses as they stand, anything else as a file
// path (relative paths from the current folder).
QUrl shellTargetUrl(const QString& fileOrAddress);
