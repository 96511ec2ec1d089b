#include "support/memory_settings_store.h"
#include "platform/qsettings_store.h"
#include "support/file_size_limit.h"
#include "support/qt_print.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

const QString kSection = QStringLiteral("Preferences");

// Texts that a file format might bend: separators, quotes, blanks at the ends.
const char* const kAwkwardValues[] = {
    "True",
    "65280~Microsoft Sans Serif~10~False~False~0~False~False~400",
    " leading and trailing blanks  ",
    "a, b, c",
    "semi;colon # hash = equals",
    "\"quoted\" and \\backslash",
    "@Variant(not really)",
    "10.5",
    "Grüße ✓",
    "line\nbreak",
    "",
};

// Both stores must keep the same contract, so the same tests run on each.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const QString& folder)> make;
};

class SettingsStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    QTemporaryDir folder_;
    std::unique_ptr<SettingsStore> store_ = GetParam().make(folder_.path());
};

TEST_P(SettingsStoreContract, KeyNeverWrittenReadsAsTheDefault)
{
    EXPECT_EQ(store_->get(kApplicationName, kSection, "speed", "0"), "0");
    EXPECT_EQ(store_->get(kApplicationName, kSection, "speed"), "");
    EXPECT_TRUE(store_->get(kApplicationName, kSection, "speed").isNull());
}

TEST_P(SettingsStoreContract, KeyWrittenAsEmptyReadsAsEmptyNotAsTheDefault)
{
    ASSERT_TRUE(store_->save(kApplicationName, kSection, "delay", ""));
    EXPECT_EQ(store_->get(kApplicationName, kSection, "delay", "1"), "");
}

TEST_P(SettingsStoreContract, TextsComeBackExactly)
{
    for (const char* value : kAwkwardValues) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(store_->save(kApplicationName, kSection, "Host", QString::fromUtf8(value)));
        EXPECT_EQ(store_->get(kApplicationName, kSection, "Host", "default"), QString::fromUtf8(value));
    }
}

TEST_P(SettingsStoreContract, ApplicationsSectionsAndKeysAreSeparate)
{
    store_->save(kApplicationName, kSection, "username", "new");
    store_->save(kFormerApplicationName, kSection, "username", "old");
    store_->save(kApplicationName, "Other", "username", "other");
    store_->save(kApplicationName, kSection, "Username", "case");
    EXPECT_EQ(store_->get(kApplicationName, kSection, "username"), "new");
    EXPECT_EQ(store_->get(kFormerApplicationName, kSection, "username"), "old");
    EXPECT_EQ(store_->get(kApplicationName, "Other", "username"), "other");
    EXPECT_EQ(store_->get(kApplicationName, kSection, "Username"), "case");
    EXPECT_EQ(store_->get(kFormerApplicationName, kSection, "remember", "False"), "False");
}

TEST_P(SettingsStoreContract, LaterSaveReplacesTheValue)
{
    store_->save(kApplicationName, kSection, "Port", "4321");
    store_->save(kApplicationName, kSection, "Port", "0");
    EXPECT_EQ(store_->get(kApplicationName, kSection, "Port", "4321"), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsStoreContract,
    ::testing::Values(
        StoreKind{"Memory", [](const QString&) -> std::unique_ptr<SettingsStore> {
                      return std::make_unique<MemorySettingsStore>();
                  }},
        StoreKind{"IniFiles", [](const QString& folder) -> std::unique_ptr<SettingsStore> {
                      return std::make_unique<QSettingsStore>(folder);
                  }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

class IniSettingsStore : public ::testing::Test {
protected:
    QTemporaryDir folder_;
};

TEST_F(IniSettingsStore, ValuesOutliveTheStoreInOneFilePerApplication)
{
    {
        QSettingsStore store(folder_.path());
        store.save(kApplicationName, kSection, "prfFirstTimer", "False");
        store.save(kFormerApplicationName, kSection, "username", "joe");
    }
    EXPECT_TRUE(QFile::exists(folder_.filePath("brenvoke.ini")));
    EXPECT_TRUE(QFile::exists(folder_.filePath("Dravik.ini")));
    QSettingsStore reopened(folder_.path());
    EXPECT_EQ(reopened.get(kApplicationName, kSection, "prfFirstTimer", "True"), "False");
    EXPECT_EQ(reopened.get(kFormerApplicationName, kSection, "username"), "joe");
}

TEST_F(IniSettingsStore, AwkwardTextsComeBackFromTheFile)
{
    {
        QSettingsStore store(folder_.path());
        int n = 0;
        for (const char* value : kAwkwardValues)
            store.save(kApplicationName, kSection, QString("key%1").arg(n++), QString::fromUtf8(value));
    }
    QSettingsStore reopened(folder_.path());
    int n = 0;
    for (const char* value : kAwkwardValues) {
        SCOPED_TRACE(value);
        EXPECT_EQ(reopened.get(kApplicationName, kSection, QString("key%1").arg(n++), "default"), QString::fromUtf8(value));
    }
}

TEST_F(IniSettingsStore, SavedValuesReachTheDiskOnFlushOrWithTheEventLoop)
{
    QSettingsStore store(folder_.path());
    store.save(kApplicationName, kSection, "speed", "7");
    store.save(kApplicationName, kSection, "delay", "2");
    ASSERT_EQ(store.flush(), "");
    EXPECT_EQ(QSettingsStore(folder_.path()).get(kApplicationName, kSection, "delay"), "2");

    store.save(kApplicationName, kSection, "Port", "4322");
    QCoreApplication::processEvents();
    EXPECT_EQ(QSettingsStore(folder_.path()).get(kApplicationName, kSection, "Port"), "4322");
}

TEST_F(IniSettingsStore, ReadsAHandWrittenFile)
{
    QFile file(folder_.filePath("Dravik.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Preferences]\r\nusername=joe\r\nremember=True\r\nprfFontShouts1=255, Arial\r\nempty=\r\n");
    file.close();
    QSettingsStore store(folder_.path());
    EXPECT_EQ(store.get(kFormerApplicationName, kSection, "username"), "joe");
    EXPECT_EQ(store.get(kFormerApplicationName, kSection, "remember", "False"), "True");
    EXPECT_EQ(store.get(kFormerApplicationName, kSection, "prfFontShouts1"), "255, Arial");
    EXPECT_EQ(store.get(kFormerApplicationName, kSection, "empty", "x"), "");
}

TEST_F(IniSettingsStore, SaveIntoAFolderThatCannotBeWrittenReportsFailure)
{
    // A file where the folder should be: nothing can be created below it.
    QFile blocker(folder_.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettingsStore store(folder_.filePath("blocked/config"));
    EXPECT_FALSE(store.save(kApplicationName, kSection, "speed", "3"));
    EXPECT_FALSE(store.save(kApplicationName, kSection, "delay", "1"));
    EXPECT_NE(store.flush(), "");
}

TEST_F(IniSettingsStore, AWriteTheDiskHasNoRoomForKeepsTheOldFileAndTheValuesForTheNextWrite)
{
    QSettingsStore store(folder_.path());
    ASSERT_TRUE(store.save(kApplicationName, kSection, "prfFirstTimer", "False"));
    store.save(kApplicationName, kSection, "speed", "7");
    ASSERT_EQ(store.flush(), "");
    const QString path = folder_.filePath("brenvoke.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QString failure;
    const QString longText(1000, QLatin1Char('x'));
    {
        // A little room is left, less than the new file needs.
        const FileSizeLimit full(200);
        store.save(kApplicationName, kSection, "speed", "8");
        store.save(kApplicationName, kSection, "prfAway1", longText);
        failure = store.flush();
    }

    EXPECT_EQ(failure, "Cannot save " + QDir::toNativeSeparators(path) + ": File too large");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    EXPECT_EQ(QSettingsStore(folder_.path()).get(kApplicationName, kSection, "prfFirstTimer", "True"), "False");
    EXPECT_EQ(store.get(kApplicationName, kSection, "speed"), "8");

    // With room again, the kept value goes with the next write.
    EXPECT_EQ(store.flush(), "");
    EXPECT_EQ(QSettingsStore(folder_.path()).get(kApplicationName, kSection, "speed"), "8");
    EXPECT_EQ(QSettingsStore(folder_.path()).get(kApplicationName, kSection, "prfAway1"), longText);
}

TEST_F(IniSettingsStore, ANewStoreReadsAFileRewrittenWithTheSameSizeAndTime)
{
    // The store rewrites its files itself, and a rewrite can look like the old file to
    // QSettings: same size, same millisecond. Here the time is set back on purpose.
    const QString path = folder_.filePath("brenvoke.ini");
    const auto write = [&path](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("[Preferences]\nspeed=5\n");
    const QDateTime written = QFileInfo(path).lastModified();
    EXPECT_EQ(QSettingsStore(folder_.path()).get(kApplicationName, kSection, "speed"), "5");

    write("[Preferences]\nspeed=6\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();

    EXPECT_EQ(QSettingsStore(folder_.path()).get(kApplicationName, kSection, "speed"), "6");
}

TEST(MemorySettingsStoreFake, ListsKeysAndFailsChosenSaves)
{
    MemorySettingsStore store;
    store.save(kApplicationName, kSection, "b", "2");
    store.save(kApplicationName, kSection, "a", "1");
    store.save(kFormerApplicationName, kSection, "c", "3");
    store.failSavesOf("d");
    EXPECT_FALSE(store.save(kApplicationName, kSection, "d", "4"));
    EXPECT_FALSE(store.contains(kApplicationName, kSection, "d"));
    EXPECT_EQ(store.keys(kApplicationName, kSection), QStringList({"a", "b"}));
    store.remove(kApplicationName, kSection, "a");
    EXPECT_EQ(store.get(kApplicationName, kSection, "a", "gone"), "gone");
}

} // namespace
