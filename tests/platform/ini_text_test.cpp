#include "platform/ini_text.h"
#include "support/qt_print.h"
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What QSettings itself writes for the same values: the file the store writes must be
// the one QSettings would have written.
QByteArray writtenByQSettings(const std::map<QString, QString>& values)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("s.ini");
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const auto& [key, value] : values)
            settings.setValue(key, value);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not written>");
}

TEST(IniText, IsWhatQSettingsWrites)
{
    const std::map<QString, QString> cases[] = {
        {{"Preferences/prfFirstTimer", "False"},
         {"Preferences/prfFontShouts1", "65280~Microsoft Sans Serif~10~False~False~0~False~False~400"},
         {"Preferences/Host", "fibs.com"}},
        {{"Preferences/blanks", " leading and trailing blanks  "}, {"Preferences/list", "a, b, c"},
         {"Preferences/signs", "semi;colon # hash = equals"}, {"Preferences/quotes", "\"quoted\" and \\backslash"},
         {"Preferences/at", "@Variant(not really)"}, {"Preferences/lone", "@"}, {"Preferences/empty", ""},
         {"Preferences/utf8", QString::fromUtf8("Grüße ✓ 😀 中")}, {"Preferences/break", "line\nbreak\r\n\ttab"},
         {"Preferences/bells", "\a\b\f\v\x7f"}, {"Preferences/control", QString::fromUtf8("ctl\x01" "1a g")},
         {"Preferences/nul", QString::fromUtf8("nul\0" "af g", 8)}, {"Preferences/end", "end "}},
        {{"rootkey", "4"}, {"general/x", "3"}, {"Zeta/Key", "5"}, {"Zeta/key", "6"}, {"Zeta/_k-.9", "7"},
         {"Other/a b", "1"}, {QString::fromUtf8("Other/ü%=;\u0100"), "2"}, {"Preferences/sub/deeper", "8"},
         {QString::fromUtf8("Sé ct/x"), "9"}},
    };
    for (const auto& values : cases) {
        SCOPED_TRACE(values.begin()->first.toStdString());
        EXPECT_EQ(iniText(values), writtenByQSettings(values));
    }
}

TEST(IniText, ReadsBackThroughQSettings)
{
    const std::map<QString, QString> values{
        {"Preferences/a", QString::fromUtf8("x\0" "1", 3)}, {"Preferences/b", "@@twice"}, {"Preferences/c", ",;="}};
    QTemporaryDir folder;
    const QString path = folder.filePath("s.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(iniText(values));
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(settings.value(key).toString(), value);
    }
}

} // namespace
