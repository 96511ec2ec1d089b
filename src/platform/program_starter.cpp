#include "platform/program_starter.h"
#include "platform/log.h"
#include <QFileInfo>
#include <QProcess>

QString DetachedProgramStarter::startProgram(const QString& path)
{
    QProcess process;
    process.setProgram(path);
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    if (process.startDetached())
        return {};
    qCWarning(lcPlatform) << "could not start" << path << process.errorString();
    return process.errorString();
}
