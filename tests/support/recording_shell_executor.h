#pragma once
#include "platform/shell_executor.h"
#include <QStringList>

// For tests: records what would have been opened.
class RecordingShellExecutor : public ShellExecutor {
public:
    bool runShellExecute(const QString& fileOrAddress) override
    {
        opened_.append(fileOrAddress);
        return opens;
    }
    // False: the desktop has no program for what is asked.
    bool opens = true;
    const QStringList& opened() const { return opened_; }

private:
    QStringList opened_;
};
