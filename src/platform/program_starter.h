#pragma once
#include <QString>

// Starts a program of ours (the updater, the updated client) as a process of its own
// that outlives this one, without arguments, in the program's folder.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Empty on success, else why it could not be started.
    virtual QString startProgram(const QString& path) = 0;
};

// Through QProcess::startDetached.
class DetachedProgramStarter : public ProgramStarter {
public:
    QString startProgram(const QString& path) override;
};
