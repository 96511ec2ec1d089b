#include "base/engine_files.h"
#include "base/file_exists.h"
#include <QFileInfo>

namespace {

const QString wrongVersion = QStringLiteral("The file <%1> is the wrong version");

bool usable(const QString& path, bool mustRun)
{
    const QFileInfo info(path);
    return fileExists(path) && info.isReadable() && (!mustRun || info.isExecutable());
}

}

QStringList engineFileWarnings(const EngineFiles& files)
{
    QStringList warnings;
    if (!usable(files.weights, false))
        warnings.append(wrongVersion.arg(QFileInfo(files.weights).fileName()));
    if (!usable(files.program, true))
        warnings.append(wrongVersion.arg(QFileInfo(files.program).fileName()));
    return warnings;
}
