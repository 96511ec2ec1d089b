#pragma once
// The text style of one kind of pane text and its setting text: nine fields joined by
// "~": colour, font name, size, bold, italic, character set, strikethrough, underline,
// weight, as in "65280~Microsoft Sans Serif~10~False~False~0~False~False~400".
// The colour is a Windows colour value, 0x00BBGGRR (red in the low byte).
#include <QString>
#include <array>
#include <optional>

struct FontSetting {
    qint32 colour = 0;
    QString name;
    double size = 0;        // points
    bool bold = false;      // follows the weight: 600 and above is bold
    bool italic = false;
    int charset = 0;
    bool strikethrough = false;
    bool underline = false;
    int weight = 400;
    QString source = {};    // the setting text it was parsed from, saved unchanged; empty if made here
    bool operator==(const FontSetting&) const = default;
};

// The ten styles of the panes, in the order of their setting keys.
enum class TextStyleId {
    Shout1, Shout2, Shout3, Shout4, Shout5, Shout6,
    KibitzYou, KibitzOpponent, KibitzWatcher, Server,
};
constexpr int textStyleCount = 10;

struct TextStyleKey {
    const char* key;
    const char* defaultText;
};
const TextStyleKey& textStyleKey(TextStyleId id);

// Nothing when the text does not hold exactly nine non-empty fields, or a field is not
// of its form.
std::optional<FontSetting> parseFontSetting(const QString& text);
// The style a setting text gives; an empty or malformed text gives the style's default,
// so a pane never ends up without a font.
FontSetting fontSettingOrDefault(const QString& text, TextStyleId id);
// The setting text of a style, fields in their order, Booleans as "True"/"False".
QString composeFontSetting(const FontSetting& style);
