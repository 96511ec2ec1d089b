// The settings file as a user might have edited it: every key is read (a bad value gives
// its default and one report), and what the program then writes reads back without a
// report and writes the same texts again; the file the store writes of them reads back
// as the same texts.
#include "fuzz_support.h"
#include "base/settings_io.h"
#include "platform/ini_text.h"
#include "platform/qsettings_store.h"
#include "support/memory_settings_store.h"

namespace {

constexpr ScreenTwips kScreen{1280 * 15, 1024 * 15};

// What the program writes at exit, as key=value lines.
QStringList written(Settings& settings, MemorySettingsStore& store)
{
    const QRect window(1500, 1500, 12000, 9000);
    saveRegsettings(store, settings, WindowAtExit{true, window, [window] { return window; }});
    QStringList lines;
    for (const QString& key : store.keys(QStringLiteral("brenvoke"), settingsSection))
        lines << key + QLatin1Char('=') + store.get(QStringLiteral("brenvoke"), settingsSection, key);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString dir = fuzz::folder() + QStringLiteral("/settings");
    fuzz::writeFile(dir + QStringLiteral("/brenvoke.ini"), fuzz::bytes(data, size));
    Settings first;
    {
        const QSettingsStore file(dir);
        getRegsettings(file, first, kScreen);
    }
    MemorySettingsStore once;
    const QStringList firstWrite = written(first, once);
    Settings second;
    const QString report = getRegsettings(once, second, kScreen);
    if (!report.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(report));
        fuzz::require(false, "what the program wrote reads back without a report");
    }
    MemorySettingsStore twice;
    const QStringList secondWrite = written(second, twice);
    for (qsizetype i = 0; i < std::min(firstWrite.size(), secondWrite.size()); ++i)
        if (firstWrite[i] != secondWrite[i])
            fprintf(stderr, "written first: %s\nwritten again: %s\n", qPrintable(firstWrite[i]),
                    qPrintable(secondWrite[i]));
    fuzz::require(secondWrite == firstWrite, "what was read back is written the same");

    std::map<QString, QString> values;
    for (const QString& key : once.keys(QStringLiteral("brenvoke"), settingsSection))
        values[settingsSection + QLatin1Char('/') + key] = once.get(QStringLiteral("brenvoke"), settingsSection, key);
    const QString storeDir = fuzz::folder() + QStringLiteral("/written");
    fuzz::writeFile(storeDir + QStringLiteral("/brenvoke.ini"), iniText(values));
    const QSettingsStore reopened(storeDir);
    for (const QString& key : once.keys(QStringLiteral("brenvoke"), settingsSection)) {
        const QString value = once.get(QStringLiteral("brenvoke"), settingsSection, key);
        if (reopened.get(QStringLiteral("brenvoke"), settingsSection, key) != value)
            fprintf(stderr, "%s written as: %s\n", qPrintable(key), qPrintable(value));
        fuzz::require(reopened.get(QStringLiteral("brenvoke"), settingsSection, key) == value,
                      "the store's file reads back as the texts it was given");
    }
    return 0;
}
