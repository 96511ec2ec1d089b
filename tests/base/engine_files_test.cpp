#include "base/engine_files.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    f.setPermissions(permissions);
}

constexpr QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions runnable = readable | QFile::ExeOwner;

}

TEST(EngineFiles, WarnsForEachFileThatIsMissingOrUnusable)
{
    struct Case {
        const char* name;
        QByteArray weights;   // empty: not written
        QByteArray program;
        QFile::Permissions programPermissions;
        QStringList expected;
    };
    const Case cases[] = {
        {"both usable", "weights", "#!/bin/sh\n", runnable, {}},
        {"weights missing", "", "#!/bin/sh\n", runnable, {"The file <gnubg.wd> is the wrong version"}},
        {"program not runnable", "weights", "#!/bin/sh\n", readable, {"The file <gnubg> is the wrong version"}},
        {"both missing", "", "", runnable,
         {"The file <gnubg.wd> is the wrong version", "The file <gnubg> is the wrong version"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const EngineFiles files{dir.filePath("gnubg"), dir.filePath("gnubg.wd")};
        if (!c.weights.isEmpty())
            writeFile(files.weights, c.weights, readable);
        if (!c.program.isEmpty())
            writeFile(files.program, c.program, c.programPermissions);
        EXPECT_EQ(engineFileWarnings(files), c.expected);
    }
}

TEST(EngineFiles, AnEmptyWeightsFileIsUnusable)
{
    QTemporaryDir dir;
    const EngineFiles files{dir.filePath("gnubg"), dir.filePath("gnubg.wd")};
    writeFile(files.program, "#!/bin/sh\n", runnable);
    writeFile(files.weights, "", readable);
    EXPECT_EQ(engineFileWarnings(files), QStringList{"The file <gnubg.wd> is the wrong version"});
}
