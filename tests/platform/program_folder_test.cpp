#include "platform/program_folder.h"
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, EnvironmentThenBuildTreeThenInstalledFolder)
{
    QTemporaryDir tree;
    const QString build = tree.filePath("build");
    const QString data = build + "/data";
    QDir().mkpath(data);
    QDir().mkpath(build + "/tests");
    const QString installed = "/usr/share/brenvoke";

    const struct {
        const char* what;
        QString environment, applicationDir, buildData, expected;
    } cases[] = {
        {"environment wins", "/opt/x/", build, data, "/opt/x"},
        {"program in the build tree", "", build, data, data},
        {"program below the build tree", "", build + "/tests", data, data},
        {"program elsewhere", "", "/usr/bin", data, installed},
        {"program in a sibling with the same prefix", "", build + "-other", data, installed},
        {"build data folder missing", "", build, tree.filePath("gone/data"), installed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(programFolderFor(c.environment, c.applicationDir, c.buildData, installed), c.expected);
    }
}

TEST(ProgramFolder, TestsRunWithTheBuildTreeDataFolder)
{
    // CTest names it in the environment; without it the tests still run from the build tree.
    const QString expected = QFileInfo(QStringLiteral(BRENVOKE_BUILD_DATA_DIR)).canonicalFilePath();
    EXPECT_EQ(QFileInfo(programFolder()).canonicalFilePath(), expected);
    const QByteArray saved = qgetenv("BRENVOKE_PROGRAM_DIR");
    qunsetenv("BRENVOKE_PROGRAM_DIR");
    EXPECT_EQ(programFolder(), expected);
    qputenv("BRENVOKE_PROGRAM_DIR", saved);
}

} // namespace
