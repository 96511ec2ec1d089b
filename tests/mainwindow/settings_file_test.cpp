#include "platform/qsettings_store.h"
#include "support/file_size_limit.h"
#include "window_fixture.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <optional>

// A window over the real settings store, in the home's "config" folder.
struct SettingsFileTest : WindowFixture {
    QString folder = root.filePath("config");
    // The parts of a start over the file: its settings read first, as the program does.
    MainWindowParts parts(SettingsStore& file)
    {
        prepared({}, &file, ScreenTwips{1920 * 15, 1080 * 15});
        return partsOver(board);
    }
    // One run over a store of its own: loaded, changed, closed, and the store written
    // out as it ends, as the program's. Returns the settings file.
    QString runOnce(const std::function<void(MainWindow&)>& change = {})
    {
        QSettingsStore file(folder);
        MainWindow w(parts(file));
        EXPECT_TRUE(livedIn(w, board, file).life.load());
        w.show();
        if (change)
            change(w);
        w.close();
        return file.fileName("brenvoke");
    }
};

// The whole road through the real settings file: a start and an exit leave every key
// in the INI file as text, and the next start reads them back.
TEST_F(SettingsFileTest, AStartAndExitCycleWritesEveryKeyAsTextIntoTheSettingsFile)
{
    const QString iniPath = runOnce([this](MainWindow&) { state().settings.prfFontSizeNames = 10.5f; });
    QFile ini(iniPath);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(ini.readAll());
    const std::pair<const char*, const char*> expected[] = {
        {"prfFirstTimer", "True"}, {"prfGagged", "False"}, {"speed", "0"}, {"delay", "1"},
        {"Port", "4321"}, {"prfScrollVal", "1000"}, {"prfFontSizeNames", "10.5"},
        {"prfRatingGnu", "1500"}, {"prfhtmlCounter", "-2"}, {"chatwidth", "8640"},
        {"prfFontColorNames", "16777215"},
    };
    for (const auto& [key, value] : expected) {
        const QRegularExpression line(QStringLiteral("^%1=%2$").arg(key, QRegularExpression::escape(value)),
                                      QRegularExpression::MultilineOption);
        EXPECT_TRUE(line.match(text).hasMatch()) << key << " in\n" << text.toStdString();
    }
    // Every value is plain text: no type markers of the INI format.
    EXPECT_FALSE(text.contains("@Variant")) << text.toStdString();

    QSettingsStore file(folder);
    MainWindow again(parts(file));
    ASSERT_TRUE(livedIn(again, board, file).life.load());
    EXPECT_FLOAT_EQ(state().settings.prfFontSizeNames, 10.5f);
    EXPECT_EQ(state().textStyles[TextStyleId::KibitzOpponent].name, "MS Sans Serif");
}

// The disk has no room for the settings at exit: the file keeps the settings it held,
// and the player is told which file and why, and may try again once he made room.
TEST_F(SettingsFileTest, SettingsTheDiskHasNoRoomForAtExitLeaveTheFileAndAreOfferedAgain)
{
    const auto fileText = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    struct Case {
        const char* what;
        bool tryAgain;
    };
    for (const Case c : {Case{"the player lets them go", false}, Case{"the player makes room", true}}) {
        SCOPED_TRACE(c.what);
        QDir(folder).removeRecursively();
        reporter.clear();
        const QString iniPath = runOnce();
        const QByteArray before = fileText(iniPath);
        ASSERT_TRUE(before.contains("prfRatingGnu=1500"));

        QSettingsStore file(folder);
        MainWindow w(parts(file));
        ASSERT_TRUE(livedIn(w, board, file).life.load());
        state().settings.prfRatingGnu = 1612;
        std::optional<FileSizeLimit> full;
        full.emplace(200);   // a little room, less than the settings need
        reporter.queueAnswer(c.tryAgain);
        reporter.beforeYes([&] { full.reset(); });
        w.close();
        full.reset();

        ASSERT_EQ(reporter.entries().size(), 1);
        EXPECT_EQ(reporter.entries().front().kind, RecordingReporter::Entry::Kind::Question);
        EXPECT_EQ(reporter.texts().front(),
                  "Cannot save " + QDir::toNativeSeparators(iniPath) + ": File too large\nThe settings of this run are "
                  "lost when the program ends; the file keeps those it held before. Try again?");
        const QByteArray after = fileText(iniPath);
        EXPECT_EQ(after.contains("prfRatingGnu=1612"), c.tryAgain);
        if (!c.tryAgain) {
            EXPECT_EQ(after, before);
        }
    }
}
