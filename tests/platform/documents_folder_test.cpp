#include "platform/documents_folder.h"
#include "support/recording_reporter.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the home folder (and with it the documents folder) at a place of the test's own.
class DocumentsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome_);
        if (savedConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    QTemporaryDir home_;
    QByteArray savedHome_, savedConfig_;
    RecordingReporter reporter_;
};

TEST_F(DocumentsFolder, IsCreatedWhenMissingAndHasNoTrailingSeparator)
{
    qputenv("HOME", QFile::encodeName(home_.path()));
    const QString folder = getDocumentsFolder(&reporter_);
    EXPECT_EQ(folder, home_.filePath("Documents"));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(getDocumentsFolder(&reporter_), folder);
    EXPECT_TRUE(reporter_.entries().isEmpty());
}

TEST_F(DocumentsFolder, ThatCannotBeCreatedGivesEmptyTextAndTellsTheUser)
{
    // The home folder is a file, so nothing can be created below it.
    QFile file(home_.filePath("not-a-folder"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("HOME", QFile::encodeName(file.fileName()));
    EXPECT_EQ(getDocumentsFolder(&reporter_), QString());
    EXPECT_EQ(reporter_.texts(), QStringList{"The Appdata folder does not exist"});
    EXPECT_EQ(getDocumentsFolder(), QString());
}

} // namespace
