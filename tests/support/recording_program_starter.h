#pragma once
#include "platform/program_starter.h"
#include <QStringList>

// For tests: records which programs would have been started; a prepared error makes
// every start fail with it.
class RecordingProgramStarter : public ProgramStarter {
public:
    QString startProgram(const QString& path) override
    {
        started_.append(path);
        return error_;
    }
    void failWith(const QString& error) { error_ = error; }
    const QStringList& started() const { return started_; }

private:
    QStringList started_;
    QString error_;
};
