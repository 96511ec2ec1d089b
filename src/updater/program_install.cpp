#include "updater/program_install.h"
#include "base/file_exists.h"
#include "base/program_files.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace {
std::filesystem::path pathOf(const QString& file)
{
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

QString because(const QString& what, const std::error_code& error)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(error.message().c_str());
}
} // namespace

QString installProgram(const QString& downloaded, const QString& programFolder)
{
    const QDir folder(programFolder);
    const QString program = folder.filePath(kProgramFileName);
    const QString previous = folder.filePath(kPreviousProgramFileName);
    const auto runnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser |
                          QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    if (!QFile::setPermissions(downloaded, runnable))
        return QStringLiteral("Cannot make %1 runnable.").arg(downloaded);

    std::error_code error;
    if (QFileInfo(previous).exists() || QFileInfo(previous).isSymLink()) {
        std::filesystem::remove(pathOf(previous), error);
        if (error)
            return because(QStringLiteral("Cannot delete ") + previous, error);
    }
    if (fileExists(program)) {
        // A second name for the program as it stands; a copy where links are not had.
        std::filesystem::create_hard_link(pathOf(program), pathOf(previous), error);
        if (error) {
            error.clear();
            std::filesystem::copy_file(pathOf(program), pathOf(previous), error);
        }
        if (error)
            return because(QStringLiteral("Cannot keep the previous version as ") + previous, error);
    }
    std::filesystem::rename(pathOf(downloaded), pathOf(program), error);
    if (error)
        return because(QStringLiteral("Cannot put the new version in place of ") + program, error);
    return {};
}
