#include "base/settings_io.h"
#include "base/error_text.h"
#include "base/text_convert.h"
#include "base/text_styles.h"
#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

// What reading one stored text found wrong: the failure, and the value's text when one
// was taken in place of the stored one (empty: the key's default).
struct ReadResult {
    ReadResult(QString failure = {}, QString taken = {}) : error(std::move(failure)), used(std::move(taken)) {}
    QString error;   // empty on success
    QString used;
};

// Reads one stored text into the settings.
using Reader = std::function<ReadResult(const QString& text, Settings&, ScreenTwips)>;
// The text to store, or nothing when the key is not written.
using Writer = std::function<std::optional<QString>(const Settings&)>;

// When a key is written relative to the others.
enum class Stage { First, FullScreen, Regular, Size };

struct Entry {
    QString key;
    QString defaultText;  // what a key never written reads as
    Reader read;
    Writer write;
    Stage stage = Stage::Regular;
};

// Which stored texts a number is converted from; others give the key's default, so a
// text that cannot be read is never stored back as a number the key does not allow.
enum class When { Always, NotEmpty, IsNumber };
// Port: a whole number from 1 to 65535, wider than 16 bits.
enum class Width { Int16, Int32, Port, Single, Double };
// WhenSet: numbers above 0, texts not empty. AtLeastOne: below 1 is stored as "0".
enum class Store { Always, WhenSet, AtLeastOne };

// The values a number may take, whole numbers at both ends. A stored number outside
// them is taken as the nearest end and reported, so no later use meets an absurd wait,
// size or count.
struct Range {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
};

// Places and sizes in twips: 32767 pixels at 15 twips a pixel each way.
constexpr double kTwipsLimit = 32767.0 * 15;
constexpr Range kPlaceTwips{-kTwipsLimit, kTwipsLimit};
constexpr Range kSizeTwips{0, kTwipsLimit};
// The pause between roll and move, seconds, as the preferences dialog takes it.
constexpr Range kDelaySeconds{0, 5};
// The glide's wait per frame: the animation-speed slider gives 0 to 6000.
constexpr Range kAnimDelay{0, 6000};
// The engine's search depth, in plies.
constexpr Range kPlies{0, 3};
constexpr Range kSliderPosition{0, 1000};
constexpr Range kMatchLength{1, 32767};
// Colours hold red, green and blue in their low three bytes.
constexpr Range kColour{0, 0xFFFFFF};
constexpr Range kFontPoints{1, 100};

const QString outOfRange = QStringLiteral("Out of range %1 to %2");

// The value inside the range, and the report when it had to be moved there.
template <class T>
ReadResult keepInRange(T& value, Range range)
{
    const double v = double(value);
    if (v >= range.low && v <= range.high)
        return {};
    value = T(v < range.low ? range.low : range.high);
    const auto endText = [](double end) { return QString::number(qint64(end)); };
    return {outOfRange.arg(endText(range.low), endText(range.high)),
            std::is_floating_point_v<T> ? numberText(value) : QString::number(value)};
}

template <class T>
Converted<T> convertAs(Width width, const QString& text)
{
    switch (width) {
    case Width::Int16: { auto c = toInt16(text); return {T(c.value), c.error}; }
    case Width::Int32: { auto c = toInt32(text); return {T(c.value), c.error}; }
    case Width::Port: { auto c = toPort(text); return {T(c.value), c.error}; }
    case Width::Single: { auto c = toSingle(text); return {T(c.value), c.error}; }
    case Width::Double: break;
    }
    auto c = toDouble(text);
    return {T(c.value), c.error};
}

template <class T>
QString valueText(T value)
{
    if constexpr (std::is_floating_point_v<T>)
        return numberText(value);
    else
        return QString::number(value);
}

template <class T>
Entry number(const char* key, const char* def, T Settings::*member, Width width, Range range,
             When when = When::Always, Store store = Store::Always)
{
    const QString defaultText = QString::fromLatin1(def);
    Reader read = [=](const QString& text, Settings& s, ScreenTwips) -> ReadResult {
        if ((when == When::NotEmpty && text.isEmpty()) || (when == When::IsNumber && !readNumber(text))) {
            s.*member = convertAs<T>(width, defaultText).value;
            return {};
        }
        const auto converted = convertAs<T>(width, text);
        s.*member = converted.ok() ? converted.value : convertAs<T>(width, defaultText).value;
        if (!converted.ok())
            return converted.error;
        return keepInRange(s.*member, range);
    };
    Writer write = [=](const Settings& s) -> std::optional<QString> {
        const T value = s.*member;
        if (store == Store::WhenSet && !(value > 0))
            return std::nullopt;
        if (store == Store::AtLeastOne && value < 1)
            return QStringLiteral("0");
        return valueText(value);
    };
    return {QString::fromLatin1(key), defaultText, read, write};
}

// Booleans that are True unless stored exactly as "False".
Entry notFalse(const char* key, const char* def, bool Settings::*member)
{
    return {QString::fromLatin1(key), QString::fromLatin1(def),
            [=](const QString& text, Settings& s, ScreenTwips) { s.*member = text != QLatin1String("False"); return QString(); },
            [=](const Settings& s) { return std::optional(booleanText(s.*member)); }};
}

// Booleans that are True only when stored exactly as "True".
Entry onlyTrue(const char* key, bool Settings::*member)
{
    return {QString::fromLatin1(key), QStringLiteral("True"),
            [=](const QString& text, Settings& s, ScreenTwips) { s.*member = text == QLatin1String("True"); return QString(); },
            [=](const Settings& s) { return std::optional(booleanText(s.*member)); }};
}

enum class Take { AsStored, WhenNotEmpty };

Entry text(const char* key, const char* def, QString Settings::*member, Take take, Store store)
{
    return {QString::fromLatin1(key), QString::fromLatin1(def),
            [=](const QString& t, Settings& s, ScreenTwips) {
                if (take == Take::AsStored || !t.isEmpty())
                    s.*member = t;
                return QString();
            },
            [=](const Settings& s) -> std::optional<QString> {
                if (store == Store::WhenSet && (s.*member).isEmpty())
                    return std::nullopt;
                return s.*member;
            }};
}

Entry fontStyle(TextStyleId id)
{
    const TextStyleKey& k = textStyleKey(id);
    return {QString::fromLatin1(k.key), QString::fromLatin1(k.defaultText),
            [=](const QString& t, Settings& s, ScreenTwips) {
                // A text that does not parse gives the style's default, so the pane keeps a font.
                fontSettingText(s, id) = fontSettingOrDefault(t, id).source;
                return QString();
            },
            [=](const Settings& s) { return std::optional(fontSettingText(s, id)); }};
}

// Twips sizes of the regular window: a missing or unusable value is the screen's size.
Entry windowSize(const char* key, int Settings::*member, int ScreenTwips::*screenSize)
{
    return {QString::fromLatin1(key), QString(),
            [=](const QString& t, Settings& s, ScreenTwips screen) -> ReadResult {
                s.*member = screen.*screenSize;
                if (t.isEmpty())
                    return {};
                const auto c = toInt32(t);
                if (!c.ok())
                    return c.error;
                s.*member = c.value;
                return keepInRange(s.*member, kSizeTwips);
            },
            [=](const Settings& s) { return std::optional(QString::number(s.*member)); }, Stage::Size};
}

// Chat window sizes: 0 stands for 30% of the screen's width, however it is written
// (" 0", "00") and also when a negative size is moved up to it, so that what is
// written back at exit reads the same at the next start.
Entry chatSize(const char* key, int Settings::*member)
{
    return {QString::fromLatin1(key), QStringLiteral("0"),
            [=](const QString& t, Settings& s, ScreenTwips screen) -> ReadResult {
                const int share = int(std::lround(screen.width * 0.3));
                const auto c = toInt32(t);
                if (!c.ok()) {
                    s.*member = share;
                    return c.error;
                }
                s.*member = c.value;
                ReadResult r = keepInRange(s.*member, kSizeTwips);
                if (s.*member == 0) {
                    s.*member = share;
                    if (!r.error.isEmpty())
                        r.used = QString::number(share);
                }
                return r;
            },
            [=](const Settings& s) { return std::optional(QString::number(s.*member)); }};
}

// Keys that are written but that nothing reads back.
Entry writtenOnly(const char* key, Writer write)
{
    return {QString::fromLatin1(key), QString(), nullptr, std::move(write)};
}

Entry constant(const char* key, const char* value)
{
    return writtenOnly(key, [=](const Settings&) { return std::optional(QString::fromLatin1(value)); });
}

Entry withStage(Entry e, Stage stage)
{
    e.stage = stage;
    return e;
}

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> table = [] {
        using S = Settings;
        std::vector<Entry> t{
            chatSize("chatwidth", &S::cWidth),
            chatSize("chatheight", &S::cHeight),
            number("chatXloc", "0", &S::chatXloc, Width::Int32, kPlaceTwips),
            number("chatYloc", "0", &S::chatYloc, Width::Int32, kPlaceTwips),
            windowSize("width", &S::prfRegSizex, &ScreenTwips::width),
            windowSize("height", &S::prfRegSizey, &ScreenTwips::height),
            text("jellypath", "", &S::jellypath, Take::AsStored, Store::WhenSet),
            text("prfBackground", "", &S::prfBackground, Take::WhenNotEmpty, Store::WhenSet),
            notFalse("prfTalkingWavs", "True", &S::prfTalkingWavs),
            notFalse("prfAnimateCheckersB", "True", &S::prfAnimateCheckersB),
            notFalse("isAnimInit", "False", &S::isAnimInit),
            notFalse("prfGagged", "False", &S::prfGagged),
            notFalse("prfAnimateCheckersW", "True", &S::prfAnimateCheckersW),
            number("speed", "0", &S::prfAnimDelay, Width::Int32, kAnimDelay, When::IsNumber, Store::AtLeastOne),
            {QStringLiteral("prfConnectAuto"), QStringLiteral("False"),
             [](const QString& v, Settings& s, ScreenTwips) {
                 // Only an exact "True" turns it on; anything else leaves it off.
                 s.prfConnectAuto = v == QLatin1String("True");
                 return QString();
             },
             [](const Settings& s) { return std::optional(booleanText(s.prfConnectAuto)); }},
            number("delay", "1", &S::prfDelay, Width::Double, kDelaySeconds, When::IsNumber),
            notFalse("prfDisconnect", "True", &S::prfDisconnect),
            notFalse("prfFriendView", "True", &S::prfFriendView),
            number("prfGnuPlyHint", "0", &S::prfGnuPlyHint, Width::Int32, kPlies, When::NotEmpty),
            number("prfGnuPlyEval", "0", &S::prfGnuPlyEval, Width::Int32, kPlies, When::NotEmpty),
            text("Host", "fibs.com", &S::prfHost, Take::WhenNotEmpty, Store::WhenSet),
            // The port's conversion holds its range, 1 to 65535.
            number("Port", "4321", &S::prfPort, Width::Port, {}, When::NotEmpty, Store::WhenSet),
            number("prfChatFont", "8", &S::prfChatFont, Width::Int16, kFontPoints, When::IsNumber),
            notFalse("prfDisableSounds", "False", &S::prfDisableSounds),
            notFalse("prfSDouble", "True", &S::prfSDouble),
            notFalse("prfSDropped", "True", &S::prfSDropped),
            notFalse("prfSFriends", "True", &S::prfSFriends),
            notFalse("prfSHit", "True", &S::prfSHit),
            notFalse("prfSKibitz", "True", &S::prfSKibitz),
            notFalse("prfSMove", "True", &S::prfSMove),
            notFalse("prfSShout", "False", &S::prfSShout),
            notFalse("prfSWelcome", "True", &S::prfSWelcome),
            notFalse("prfToggleReady", "True", &S::prfToggleReady),
            notFalse("prfSWon", "True", &S::prfSWon),
            notFalse("prfSLost", "True", &S::prfSLost),
            notFalse("prfSRoll", "False", &S::prfSRoll),
            notFalse("prfSDance", "True", &S::prfSDance),
            notFalse("prfSaveAll", "True", &S::prfSaveAll),
            number("prfLastMatchLength", "1", &S::prfLastMatchLength, Width::Int16, kMatchLength, When::IsNumber),
            notFalse("prfInitSettings", "False", &S::prfInitSettings),
            notFalse("prfNack", "False", &S::prfNack),
            notFalse("prfDisableCube", "False", &S::prfDisableCube),
            notFalse("prfChance", "False", &S::prfChance),
            onlyTrue("prfFirstTimer", &S::prfFirstTimer),
            onlyTrue("prfAskRepbot", &S::prfAskRepbot),
            number("prfScrollVal", "1000", &S::prfScrollVal, Width::Int16, kSliderPosition, When::IsNumber, Store::WhenSet),
            withStage({QStringLiteral("prfFullScreen"), QStringLiteral("False"),
                       [](const QString& v, Settings& s, ScreenTwips) {
                           const auto c = toBoolean(v);
                           s.prfFullScreen = c.value;
                           return c.error;
                       },
                       [](const Settings& s) { return std::optional(booleanText(s.prfFullScreen)); }},
                      Stage::First),
        };
        for (int i = 0; i < 6; ++i)
            t.push_back(fontStyle(TextStyleId(i)));
        t.push_back(number("prfFontShoutsBackcolor", "&H0", &S::prfFontShoutsBackcolor, Width::Int32, kColour));
        for (int i = 6; i < textStyleCount; ++i)
            t.push_back(fontStyle(TextStyleId(i)));
        const Entry rest[] = {
            text("prfFontNameNames", "Arial", &S::prfFontNameNames, Take::AsStored, Store::Always),
            text("prfFontNameScore", "Arial", &S::prfFontNameScore, Take::AsStored, Store::Always),
            text("prfFontNamePips", "Arial", &S::prfFontNamePips, Take::AsStored, Store::Always),
            text("prfFontNameMatch", "Arial", &S::prfFontNameMatch, Take::AsStored, Store::Always),
            number("prfFontColorNames", "16777215", &S::prfFontColorNames, Width::Int32, kColour),
            number("prfFontColorScore", "16777215", &S::prfFontColorScore, Width::Int32, kColour),
            number("prfFontColorPips", "16777215", &S::prfFontColorPips, Width::Int32, kColour),
            number("prfFontColorMatch", "16777215", &S::prfFontColorMatch, Width::Int32, kColour),
            number("prfFontSizeNames", "9", &S::prfFontSizeNames, Width::Single, kFontPoints),
            number("prfFontSizeScore", "9", &S::prfFontSizeScore, Width::Single, kFontPoints),
            number("prfFontSizePips", "9", &S::prfFontSizePips, Width::Single, kFontPoints),
            number("prfFontSizeMatch", "15", &S::prfFontSizeMatch, Width::Single, kFontPoints),
            number("prfhtmlCounter", "-2", &S::prfhtmlCounter, Width::Int16, {}),
            // Full-screen places are 32-bit twips, like every window place.
            withStage(number("prfFullScreenX", "0", &S::prfFullScreenX, Width::Int32, kPlaceTwips), Stage::FullScreen),
            withStage(number("prfFullScreenY", "0", &S::prfFullScreenY, Width::Int32, kPlaceTwips), Stage::FullScreen),
            withStage(number("prfFullScreenW", "0", &S::prfFullScreenW, Width::Int32, kSizeTwips), Stage::FullScreen),
            withStage(number("prfFullScreenH", "0", &S::prfFullScreenH, Width::Int32, kSizeTwips), Stage::FullScreen),
            withStage(number("prfRatingGnu", "1500", &S::prfRatingGnu, Width::Int16, {}), Stage::First),
            withStage(number("prfRatingYou", "1500", &S::prfRatingYou, Width::Int16, {}), Stage::First),
            onlyTrue("prfRotateBAckground", &S::prfRotateBAckground),
            // The kibitz back colour is read back too, so an exit does not reset the user's choice.
            text("prfKibitzBackColor", "", &S::prfKibitzBackColor, Take::AsStored, Store::Always),
            text("prfBoardStyle", "", &S::prfBoardStyle, Take::AsStored, Store::WhenSet),
            writtenOnly("prfDelay", [](const Settings& s) { return std::optional(numberText(s.prfDelay)); }),
            writtenOnly("prfHost", [](const Settings& s) { return std::optional(s.prfHost); }),
            writtenOnly("prfPort", [](const Settings& s) { return std::optional(QString::number(s.prfPort)); }),
            constant("prfFontOutputServer", ""),
            constant("prfFontOutputServersize", "0"),
            constant("prfColorOutputServer", "0"),
            constant("prfBackOutputServer", "0"),
            constant("prfCombogvl", ""),
            constant("prfCombogl", ""),
            constant("prfCombogun", ""),
            constant("prfCombogvun", ""),
            constant("prfCombovl", ""),
            constant("prfCombol", ""),
            constant("prfComboun", ""),
            constant("prfCombovun", ""),
        };
        t.insert(t.end(), std::begin(rest), std::end(rest));
        return t;
    }();
    return table;
}

// The board style is read by the board style loader, not at start.
bool readAtStart(const Entry& e)
{
    return e.read && e.key != QLatin1String("prfBoardStyle");
}

void writeStage(SettingsStore& store, const Settings& s, Stage stage)
{
    for (const Entry& e : entries()) {
        if (e.stage != stage)
            continue;
        if (const auto value = e.write(s))
            store.save(kApplicationName, settingsSection, e.key, *value);
    }
}

}

QString getRegsettings(const SettingsStore& store, Settings& settings, ScreenTwips screen)
{
    QStringList failures;
    for (const Entry& e : entries()) {
        if (!readAtStart(e))
            continue;
        const QString stored = store.get(kApplicationName, settingsSection, e.key, e.defaultText);
        const ReadResult r = e.read(stored, settings, screen);
        if (r.error.isEmpty())
            continue;
        settings.refusedKeys.append(e.key);
        // A stored text may be of any length: it is quoted cut, so the report stays readable.
        failures.append(r.error + QStringLiteral(" in \"") + e.key + QStringLiteral("\" (") + quotedValue(stored)
                        + QStringLiteral("), ") + (r.used.isEmpty() ? QStringLiteral("its default") : r.used)
                        + QStringLiteral(" is used"));
    }
    if (failures.isEmpty())
        return {};
    return errorIn(QStringLiteral("GetRegsettings"), failures.join(QStringLiteral("; ")));
}

void saveRegsettings(SettingsStore& store, Settings& settings, const WindowAtExit& window)
{
    writeStage(store, settings, Stage::First);

    QRect regular = window.geometry;
    bool inFullScreen = settings.prfFullScreen;
    if (settings.prfFullScreen && window.normalState) {
        settings.prfFullScreenX = window.geometry.x();
        settings.prfFullScreenY = window.geometry.y();
        settings.prfFullScreenW = window.geometry.width();
        settings.prfFullScreenH = window.geometry.height();
        writeStage(store, settings, Stage::FullScreen);
        if (window.leaveFullScreen)
            regular = window.leaveFullScreen();
        inFullScreen = false;
    }

    writeStage(store, settings, Stage::Regular);

    if (window.normalState && !inFullScreen) {
        settings.prfRegSizex = regular.width();
        settings.prfRegSizey = regular.height();
        writeStage(store, settings, Stage::Size);
    }

    // A refused text that its stage did not replace (the full-screen place while not in
    // full screen, the size of a minimised window) is replaced by the value in use.
    for (const Entry& e : entries()) {
        if (settings.refusedKeys.contains(e.key))
            store.save(kApplicationName, settingsSection, e.key, e.write(settings).value_or(e.defaultText));
    }
    settings.refusedKeys.clear();
}
