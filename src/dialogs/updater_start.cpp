#include "dialogs/updater_start.h"
#include "base/reporter.h"
#include "platform/program_starter.h"

bool startUpdater(ProgramStarter& starter, Reporter& reporter, const QString& updaterPath)
{
    const QString error = starter.startProgram(updaterPath);
    if (error.isEmpty())
        return true;
    reporter.message(QStringLiteral("Could not launch update ") + error +
                     QStringLiteral("\r\nPlease run update from your brenvoke program files folder"));
    return false;
}
