#include "platform/qsettings_store.h"
#include "window_fixture.h"
#include <QFile>
#include <QRegularExpression>

// The whole road through the real settings file: a start and an exit leave every key
// in the INI file as text, and the next start reads them back.
TEST_F(WindowFixture, AStartAndExitCycleWritesEveryKeyAsTextIntoTheSettingsFile)
{
    const QString folder = root.filePath("config");
    auto parts = [&](SettingsStore& file) {
        return MainWindowParts{file, secrets, reporter, lobby, board, game, program, [this] { return documents; },
                               ScreenTwips{1920 * 15, 1080 * 15}, 15, [this] { return now; }};
    };
    QString iniPath;
    {
        // The program's store lives until the process ends, and is written out then.
        QSettingsStore file(folder);
        iniPath = file.fileName("brenvoke");
        MainWindow w(parts(file));
        ASSERT_TRUE(w.load());
        w.show();
        w.state().settings.prfFontSizeNames = 10.5f;
        w.close();
    }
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
    ASSERT_TRUE(again.load());
    EXPECT_FLOAT_EQ(again.state().settings.prfFontSizeNames, 10.5f);
    EXPECT_EQ(again.state().textStyles[TextStyleId::KibitzOpponent].name, "MS Sans Serif");
}
