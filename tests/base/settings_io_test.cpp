#include "fake_stores.h"
#include "base/settings_io.h"
#include "base/text_convert.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

constexpr ScreenTwips screen{1280 * 15, 1024 * 15};

struct SettingsFile : ::testing::Test {
    FakeSettingsStore store;
    Settings settings;

    void put(const QString& key, const QString& value) { store.save("brenvoke", "Preferences", key, value); }
    QString stored(const QString& key) const { return store.get("brenvoke", "Preferences", key, "<missing>"); }
    bool has(const QString& key) const { return store.contains("brenvoke", "Preferences", key); }
    QString read() { return getRegsettings(store, settings, screen); }
    void write(WindowAtExit window = {true, QRect(0, 0, 12000, 9000), nullptr})
    {
        saveRegsettings(store, settings, window);
    }
};

using Show = std::function<QString(const Settings&)>;

QString b(bool v) { return booleanText(v); }
QString n(double v) { return numberText(v); }

struct ReadCase {
    const char* key;
    const char* stored;   // nullptr: never written
    Show show;
    const char* expected;
};

}

TEST_F(SettingsFile, EachKeyReadsByItsRule)
{
    const ReadCase cases[] = {
        {"prfSDouble", nullptr, [](auto& s) { return b(s.prfSDouble); }, "True"},
        {"prfSDouble", "false", [](auto& s) { return b(s.prfSDouble); }, "True"},
        {"prfSDouble", "False", [](auto& s) { return b(s.prfSDouble); }, "False"},
        {"prfGagged", nullptr, [](auto& s) { return b(s.prfGagged); }, "False"},
        {"prfGagged", "no", [](auto& s) { return b(s.prfGagged); }, "True"},
        {"prfFirstTimer", nullptr, [](auto& s) { return b(s.prfFirstTimer); }, "True"},
        {"prfFirstTimer", "true", [](auto& s) { return b(s.prfFirstTimer); }, "False"},
        {"prfRotateBAckground", "True", [](auto& s) { return b(s.prfRotateBAckground); }, "True"},
        {"prfConnectAuto", "True", [](auto& s) { return b(s.prfConnectAuto); }, "True"},
        {"prfConnectAuto", "true", [](auto& s) { return b(s.prfConnectAuto); }, "False"},
        {"prfConnectAuto", "yes", [](auto& s) { return b(s.prfConnectAuto); }, "False"},
        {"prfFullScreen", "TRUE", [](auto& s) { return b(s.prfFullScreen); }, "True"},
        {"prfFullScreen", "0", [](auto& s) { return b(s.prfFullScreen); }, "False"},
        {"speed", "fast", [](auto& s) { return n(s.prfAnimDelay); }, "0"},
        {"speed", "250", [](auto& s) { return n(s.prfAnimDelay); }, "250"},
        {"delay", nullptr, [](auto& s) { return n(s.prfDelay); }, "1"},
        {"delay", "", [](auto& s) { return n(s.prfDelay); }, "1"},
        {"delay", "soon", [](auto& s) { return n(s.prfDelay); }, "1"},
        {"delay", "2.5", [](auto& s) { return n(s.prfDelay); }, "2.5"},
        {"Port", nullptr, [](auto& s) { return n(s.prfPort); }, "4321"},
        {"Port", "40000", [](auto& s) { return n(s.prfPort); }, "40000"},
        {"Port", "65535", [](auto& s) { return n(s.prfPort); }, "65535"},
        {"Port", "", [](auto& s) { return n(s.prfPort); }, "4321"},
        {"prfScrollVal", nullptr, [](auto& s) { return n(s.prfScrollVal); }, "1000"},
        {"prfScrollVal", "x", [](auto& s) { return n(s.prfScrollVal); }, "1000"},
        {"prfChatFont", nullptr, [](auto& s) { return n(s.prfChatFont); }, "8"},
        {"prfLastMatchLength", "", [](auto& s) { return n(s.prfLastMatchLength); }, "1"},
        {"prfLastMatchLength", "x", [](auto& s) { return n(s.prfLastMatchLength); }, "1"},
        {"prfChatFont", "big", [](auto& s) { return n(s.prfChatFont); }, "8"},
        {"prfGnuPlyHint", "", [](auto& s) { return n(s.prfGnuPlyHint); }, "0"},
        {"prfFontShoutsBackcolor", nullptr, [](auto& s) { return n(s.prfFontShoutsBackcolor); }, "0"},
        {"prfFontShoutsBackcolor", "&HFF", [](auto& s) { return n(s.prfFontShoutsBackcolor); }, "255"},
        {"prfFontColorNames", nullptr, [](auto& s) { return n(s.prfFontColorNames); }, "16777215"},
        {"prfFontSizeMatch", nullptr, [](auto& s) { return n(s.prfFontSizeMatch); }, "15"},
        {"prfFontSizeNames", "10.5", [](auto& s) { return n(s.prfFontSizeNames); }, "10.5"},
        {"prfhtmlCounter", nullptr, [](auto& s) { return n(s.prfhtmlCounter); }, "-2"},
        {"prfRatingGnu", nullptr, [](auto& s) { return n(s.prfRatingGnu); }, "1500"},
        {"Host", nullptr, [](auto& s) { return s.prfHost; }, "fibs.com"},
        {"Host", "", [](auto& s) { return s.prfHost; }, ""},
        {"Host", "fibs.example", [](auto& s) { return s.prfHost; }, "fibs.example"},
        {"prfFontNameScore", nullptr, [](auto& s) { return s.prfFontNameScore; }, "Arial"},
        {"prfServerFont", "", [](auto& s) { return s.prfServerFont; },
         "12632256~Courier New~10~False~False~0~False~False~400"},
        {"chatwidth", "0", [](auto& s) { return n(s.cWidth); }, "5760"},
        {"chatwidth", " 0", [](auto& s) { return n(s.cWidth); }, "5760"},
        {"chatheight", "00", [](auto& s) { return n(s.cHeight); }, "5760"},
        {"chatheight", nullptr, [](auto& s) { return n(s.cHeight); }, "5760"},
        {"chatwidth", "400", [](auto& s) { return n(s.cWidth); }, "400"},
        {"chatXloc", "0", [](auto& s) { return n(s.chatXloc); }, "0"},
        {"width", nullptr, [](auto& s) { return n(s.prfRegSizex); }, "19200"},
        {"height", "", [](auto& s) { return n(s.prfRegSizey); }, "15360"},
        // Screens wider than 2184 pixels: sizes are 32-bit.
        {"width", "57600", [](auto& s) { return n(s.prfRegSizex); }, "57600"},
        {"prfFullScreenW", "57600", [](auto& s) { return n(s.prfFullScreenW); }, "57600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + (c.stored ? c.stored : "(missing)"));
        store.values.clear();
        settings = Settings{};
        if (c.stored)
            put(c.key, c.stored);
        EXPECT_EQ(read(), "");
        EXPECT_EQ(c.show(settings), c.expected);
    }
}

TEST_F(SettingsFile, APortOutsideOneTo65535IsReportedAndGetsTheDefault)
{
    for (const char* stored : {"0", "65536", "-4321", "4321.5", "telnet"}) {
        SCOPED_TRACE(stored);
        put("Port", stored);
        const QString report = read();
        EXPECT_TRUE(report.startsWith("Error in GetRegsettings ")) << report.toStdString();
        EXPECT_TRUE(report.contains("\"Port\"")) << report.toStdString();
        EXPECT_EQ(settings.prfPort, 4321);
    }
}

TEST_F(SettingsFile, ABadKeyGetsItsDefaultAndTheReadingGoesOn)
{
    put("prfGnuPlyHint", "two");
    put("prfGnuPlyEval", "3");
    put("prfRatingGnu", "99999");   // beyond a 16-bit rating
    put("prfRatingYou", "1610");
    put("prfRotateBAckground", "True");

    const QString report = read();

    EXPECT_TRUE(report.startsWith("Error in GetRegsettings ")) << report.toStdString();
    EXPECT_TRUE(report.contains("prfGnuPlyHint"));
    EXPECT_TRUE(report.contains("prfRatingGnu"));
    EXPECT_EQ(report.count("Error in"), 1);
    EXPECT_EQ(settings.prfGnuPlyHint, 0);
    EXPECT_EQ(settings.prfGnuPlyEval, 3);
    EXPECT_EQ(settings.prfRatingGnu, 1500);
    EXPECT_EQ(settings.prfRatingYou, 1610);
    EXPECT_TRUE(settings.prfRotateBAckground);

    // Every later key was read, so the writer stores what was there.
    write();
    EXPECT_EQ(stored("prfGnuPlyEval"), "3");
    EXPECT_EQ(stored("prfRatingYou"), "1610");
    EXPECT_EQ(stored("prfRotateBAckground"), "True");
}

// A hand-edited value that is no number must not come back as a number out of range:
// it reads as the key's default, is written back as that, and the next start is quiet.
TEST_F(SettingsFile, AnUnreadableNumberIsWrittenBackAsItsDefault)
{
    struct Case {
        const char* key;
        const char* stored;
        const char* written;
    };
    const Case cases[] = {
        {"prfLastMatchLength", "x", "1"}, {"prfLastMatchLength", "", "1"}, {"prfScrollVal", "x", "1000"},
        {"prfChatFont", "x", "8"},        {"delay", "x", "1"},             {"Port", "", "4321"},
        {"speed", "fast", "0"},           {"prfGnuPlyHint", "", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        store.values.clear();
        settings = Settings{};
        put(c.key, c.stored);
        EXPECT_EQ(read(), "");
        write();
        EXPECT_EQ(stored(c.key), c.written);
        settings = Settings{};
        EXPECT_EQ(read(), "");
    }
}

TEST_F(SettingsFile, AValueOutOfRangeTakesTheNearestEndAndIsReportedOnce)
{
    struct RangeCase {
        const char* key;
        const char* stored;
        Show show;
        const char* expected;
        const char* report;   // what the one report says of it
    };
    const RangeCase cases[] = {
        // Found by fuzzing: a wait of -2147483648 ms at a dance, and six hours a frame.
        {"delay", "1e300", [](auto& s) { return n(s.prfDelay); }, "5", "Out of range 0 to 5 in \"delay\" (\"1e300\"), 5 is used"},
        {"speed", "2147483647", [](auto& s) { return n(s.prfAnimDelay); }, "6000", "Out of range 0 to 6000 in \"speed\""},
        {"speed", "1e300", [](auto& s) { return n(s.prfAnimDelay); }, "0", "Overflow in \"speed\" (\"1e300\"), its default is used"},
        {"delay", "-2", [](auto& s) { return n(s.prfDelay); }, "0", "0 is used"},
        {"speed", "-5", [](auto& s) { return n(s.prfAnimDelay); }, "0", "Out of range 0 to 6000"},
        {"prfGnuPlyEval", "7", [](auto& s) { return n(s.prfGnuPlyEval); }, "3", "Out of range 0 to 3"},
        {"prfGnuPlyHint", "-1", [](auto& s) { return n(s.prfGnuPlyHint); }, "0", "Out of range 0 to 3"},
        {"prfScrollVal", "5000", [](auto& s) { return n(s.prfScrollVal); }, "1000", "Out of range 0 to 1000"},
        {"prfLastMatchLength", "0", [](auto& s) { return n(s.prfLastMatchLength); }, "1", "Out of range 1 to 32767"},
        {"prfChatFont", "0", [](auto& s) { return n(s.prfChatFont); }, "1", "Out of range 1 to 100"},
        {"prfFontSizeNames", "1e30", [](auto& s) { return n(s.prfFontSizeNames); }, "100", "100 is used"},
        {"prfFontColorScore", "&HFFFFFFFF", [](auto& s) { return n(s.prfFontColorScore); }, "0", "Out of range 0 to 16777215"},
        {"prfFontShoutsBackcolor", "16777216", [](auto& s) { return n(s.prfFontShoutsBackcolor); }, "16777215", "16777215 is used"},
        {"width", "2147483647", [](auto& s) { return n(s.prfRegSizex); }, "491505", "Out of range 0 to 491505"},
        {"chatwidth", "-10", [](auto& s) { return n(s.cWidth); }, "5760", "Out of range 0 to 491505 in \"chatwidth\" (\"-10\"), 5760 is used"},
        {"chatYloc", "-2147483648", [](auto& s) { return n(s.chatYloc); }, "-491505", "-491505 is used"},
        {"prfFullScreenH", "9999999", [](auto& s) { return n(s.prfFullScreenH); }, "491505", "491505 is used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        store.values.clear();
        settings = Settings{};
        put(c.key, c.stored);
        const QString report = read();
        EXPECT_EQ(c.show(settings), c.expected);
        EXPECT_TRUE(report.startsWith("Error in GetRegsettings ")) << report.toStdString();
        EXPECT_TRUE(report.contains(QString::fromLatin1(c.report))) << report.toStdString();
        EXPECT_EQ(report.count(QStringLiteral("\"%1\"").arg(c.key)), 1) << report.toStdString();
    }
    // The ends themselves are in range.
    store.values.clear();
    for (const auto& [key, value] : {std::pair{"delay", "5"}, {"speed", "6000"}, {"prfGnuPlyEval", "3"},
                                     {"prfLastMatchLength", "1"}, {"prfFontColorNames", "16777215"}})
        put(key, value);
    EXPECT_EQ(read(), "");
}

TEST_F(SettingsFile, AnEmptyStoreGivesDefaultsAndTheFirstExitWritesEveryKey)
{
    EXPECT_EQ(read(), "");
    write();
    const char* keys[] = {
        "chatwidth", "chatheight", "chatXloc", "chatYloc", "width", "height", "prfTalkingWavs",
        "prfAnimateCheckersB", "isAnimInit", "prfGagged", "prfAnimateCheckersW", "speed", "prfConnectAuto",
        "delay", "prfDisconnect", "prfFriendView", "prfGnuPlyHint", "prfGnuPlyEval", "Port", "prfChatFont",
        "prfDisableSounds", "prfSDouble", "prfSDropped", "prfSFriends", "prfSHit", "prfSKibitz", "prfSMove",
        "prfSShout", "prfSWelcome", "prfToggleReady", "prfSWon", "prfSLost", "prfSRoll", "prfSDance",
        "prfSaveAll", "prfLastMatchLength", "prfInitSettings", "prfNack", "prfDisableCube", "prfChance",
        "prfFirstTimer", "prfAskRepbot", "prfScrollVal", "prfFullScreen", "prfFontShouts1", "prfFontShouts6",
        "prfFontShoutsBackcolor", "prfKibitzYouFont", "prfKibitzOpponentFont", "prfKibitzWatcherFont",
        "prfServerFont", "prfFontNameNames", "prfFontNameMatch", "prfFontColorNames", "prfFontColorMatch",
        "prfFontSizeNames", "prfFontSizeMatch", "prfhtmlCounter", "prfRatingGnu", "prfRatingYou",
        "prfRotateBAckground", "prfDelay", "prfHost", "prfPort", "prfKibitzBackColor",
    };
    for (const char* key : keys)
        EXPECT_TRUE(has(key)) << key;
    EXPECT_EQ(stored("prfFirstTimer"), "True");
    EXPECT_EQ(stored("prfKibitzOpponentFont"), "65280~MS Sans Serif~10~false~false~0~false~false~400");
    EXPECT_EQ(stored("delay"), "1");
    EXPECT_EQ(stored("prfFontSizeMatch"), "15");
    EXPECT_EQ(stored("width"), "12000");
    // Written only when set.
    EXPECT_EQ(stored("Host"), "fibs.com");
    EXPECT_FALSE(has("prfBackground"));
    EXPECT_FALSE(has("jellypath"));
    EXPECT_FALSE(has("prfBoardStyle"));
    EXPECT_FALSE(has("prfFullScreenX"));
}

TEST_F(SettingsFile, TheWriterKeepsWhatItMustNotOverwrite)
{
    put("Port", "4000");
    put("prfScrollVal", "700");
    read();
    settings.prfPort = 0;
    settings.prfScrollVal = 0;
    settings.prfAnimDelay = -20;
    write();
    EXPECT_EQ(stored("Port"), "4000");
    EXPECT_EQ(stored("prfPort"), "0");
    EXPECT_EQ(stored("prfScrollVal"), "700");
    EXPECT_EQ(stored("speed"), "0");
}

TEST_F(SettingsFile, FullScreenTakesItsPlaceThenTheRegularSizeIsWritten)
{
    read();
    settings.prfFullScreen = true;
    bool left = false;
    write({true, QRect(150, 300, 30000, 20000), [&] {
               left = true;
               return QRect(0, 0, 15000, 11000);
           }});
    EXPECT_TRUE(left);
    EXPECT_EQ(stored("prfFullScreen"), "True");
    EXPECT_EQ(stored("prfFullScreenX"), "150");
    EXPECT_EQ(stored("prfFullScreenY"), "300");
    EXPECT_EQ(stored("prfFullScreenW"), "30000");
    EXPECT_EQ(stored("prfFullScreenH"), "20000");
    EXPECT_EQ(stored("width"), "15000");
    EXPECT_EQ(stored("height"), "11000");
}

TEST_F(SettingsFile, MinimisedInFullScreenWritesNoPlaceAndNoSize)
{
    put("width", "9000");
    read();
    settings.prfFullScreen = true;
    write({false, QRect(0, 0, 100, 100), [] { return QRect(0, 0, 1, 1); }});
    EXPECT_FALSE(has("prfFullScreenX"));
    EXPECT_EQ(stored("width"), "9000");
    EXPECT_FALSE(has("height"));
}

// Every key stored as "x": the first start names the refused ones, and whatever the
// window was at exit (full screen or not, minimised), the next start finds nothing to
// refuse: a replaced value is stored back as the value that replaced it.
TEST_F(SettingsFile, ARefusedValueIsStoredBackAsItsReplacementWhateverTheWindowWasAtExit)
{
    write();
    const QStringList keys = [&] {
        QStringList k;
        for (auto it = store.values.cbegin(); it != store.values.cend(); ++it)
            k << it.key().section('/', 2);
        for (const char* full : {"prfFullScreenX", "prfFullScreenY", "prfFullScreenW", "prfFullScreenH"})
            k << full;
        return k;
    }();
    const WindowAtExit windows[] = {
        {true, QRect(0, 0, 12000, 9000), nullptr},    // normal, not full screen
        {false, QRect(0, 0, 12000, 9000), nullptr},   // minimised: no size, no full-screen place
    };
    for (const WindowAtExit& window : windows) {
        SCOPED_TRACE(window.normalState ? "normal" : "minimised");
        store.values.clear();
        for (const QString& key : keys)
            put(key, "x");
        settings = Settings{};
        const QString first = read();
        for (const char* refused : {"\"width\"", "\"prfFullScreenX\"", "\"prfFullScreenH\"", "\"prfRatingGnu\"", "\"chatXloc\""})
            EXPECT_TRUE(first.contains(refused)) << refused;
        write(window);
        EXPECT_EQ(stored("prfFullScreenX"), "0");
        settings = Settings{};
        EXPECT_EQ(read(), "");
    }
    // A value the user's use changed meanwhile is what is stored, not the replacement.
    store.values.clear();
    put("width", "x");
    settings = Settings{};
    read();
    write({true, QRect(0, 0, 12345, 9000), nullptr});
    EXPECT_EQ(stored("width"), "12345");
}

TEST_F(SettingsFile, AHugeRefusedValueIsQuotedCut)
{
    const QString huge(100000, QLatin1Char('x'));
    const char* keys[] = {"prfGnuPlyHint", "Port", "width", "prfFontColorNames", "prfFullScreenX", "chatXloc", "prfRatingGnu"};
    for (const char* key : keys)
        put(key, huge);
    const QString report = read();
    for (const char* key : keys)
        EXPECT_TRUE(report.contains(QStringLiteral("\"%1\" (\"").arg(key) + QString(40, 'x') + QStringLiteral("\u2026\" (100000 characters)")))
            << key;
    // Seven refused keys make a few lines, not 700 kB.
    EXPECT_LT(report.size(), 2000);
    // A short value is quoted whole.
    store.values.clear();
    put("speed", "1e300");
    EXPECT_TRUE(read().contains("in \"speed\" (\"1e300\")"));
}
