#include "base/font_setting.h"
#include "base/split_string.h"
#include "base/text_convert.h"

namespace {

constexpr std::array<TextStyleKey, textStyleCount> styleKeys{{
    {"prfFontShouts1", "65280~Microsoft Sans Serif~10~False~False~0~False~False~400"},
    {"prfFontShouts2", "65535~Comic Sans MS~10~False~False~0~False~False~400"},
    {"prfFontShouts3", "16776960~Tahoma~10~False~False~0~False~False~400"},
    {"prfFontShouts4", "12632256~Times New Roman~11~False~False~0~False~False~400"},
    {"prfFontShouts5", "255~Comic Sans MS~10~False~False~0~False~False~400"},
    {"prfFontShouts6", "4226559~Microsoft Sans Serif~10~False~False~0~False~False~400"},
    {"prfKibitzYouFont", "65535~Comic Sans MS~10~False~False~0~False~False~400"},
    {"prfKibitzOpponentFont", "65280~MS Sans Serif~10~false~false~0~false~false~400"},
    {"prfKibitzWatcherFont", "12632256~Microsoft Sans Serif~10~False~False~0~False~False~400"},
    {"prfServerFont", "12632256~Courier New~10~False~False~0~False~False~400"},
}};

constexpr int boldWeight = 600;

}

const TextStyleKey& textStyleKey(TextStyleId id)
{
    return styleKeys[size_t(id)];
}

std::optional<FontSetting> parseFontSetting(const QString& text)
{
    const QStringList f = splitString(text, u"~");
    if (f.size() != 9)
        return std::nullopt;
    const auto colour = toInt32(f[0]);
    const auto size = toSingle(f[2]);
    const auto bold = toBoolean(f[3]);
    const auto italic = toBoolean(f[4]);
    const auto charset = toInt16(f[5]);
    const auto strike = toBoolean(f[6]);
    const auto underline = toBoolean(f[7]);
    const auto weight = toInt16(f[8]);
    if (!colour.ok() || !size.ok() || size.value <= 0 || !bold.ok() || !italic.ok() || !charset.ok()
        || !strike.ok() || !underline.ok() || !weight.ok() || weight.value < 0)
        return std::nullopt;
    FontSetting style;
    style.colour = colour.value;
    style.name = f[1];
    style.size = size.value;
    style.italic = italic.value;
    style.charset = charset.value;
    style.strikethrough = strike.value;
    style.underline = underline.value;
    // The weight is applied last and decides boldness where it and the bold field disagree.
    style.weight = weight.value;
    style.bold = style.weight >= boldWeight;
    style.source = text;
    return style;
}

FontSetting fontSettingOrDefault(const QString& text, TextStyleId id)
{
    if (auto style = parseFontSetting(text))
        return *style;
    return *parseFontSetting(QString::fromLatin1(textStyleKey(id).defaultText));
}

QString composeFontSetting(const FontSetting& s)
{
    return QStringList{QString::number(s.colour), s.name, numberText(s.size), booleanText(s.bold),
                       booleanText(s.italic), QString::number(s.charset), booleanText(s.strikethrough),
                       booleanText(s.underline), QString::number(s.weight)}
        .join(QLatin1Char('~'));
}
