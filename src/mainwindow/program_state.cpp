/*
 * Works out the run's folders and the state every room shares before any room is built: the
 * settings read once, the text styles taken from them and the version text from the build's
 * numbers. A settings problem becomes one exclamation message and the start goes on.
 */
#include "mainwindow/program_state.h"
#include "base/reporter.h"
#include <QFileInfo>

namespace {

QString versionTextOfBuild()
{
    return QStringLiteral("%1.%2.%3").arg(BRENVOKE_VERSION_MAJOR).arg(BRENVOKE_VERSION_MINOR).arg(BRENVOKE_VERSION_PATCH);
}

// The load step makes the program folder the current one; this is the test it passes.
bool opens(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isExecutable();
}

} // namespace

DataPaths workOutDataPaths(const QString& programFolder, const std::function<QString()>& documentsFolder)
{
    DataPaths paths;
    paths.programFolder = programFolder;
    // A program folder that fails the test leaves the documents and data folders empty and never
    // asks the documents callable.
    if (!opens(programFolder))
        return paths;
    paths.documentsFolder = documentsFolder ? documentsFolder() : QString();
    if (paths.documentsFolder.isEmpty())
        paths.documentsFolder = QDir::homePath();
    paths.dataFolder = QDir(paths.documentsFolder).filePath(QStringLiteral("brenvoke"));
    return paths;
}

ProgramState::ProgramState(const SettingsStore& store, ScreenTwips screen, Reporter& reporter)
    : versionText(versionTextOfBuild())
{
    const QString report = getRegsettings(store, settings, screen);
    textStyles = textStylesOf(settings);
    if (!report.isEmpty())
        reporter.message(report, QString(), Reporter::Icon::Exclamation);
}
