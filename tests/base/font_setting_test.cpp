#include "base/font_setting.h"
#include <gtest/gtest.h>

namespace {

QString defaultText(TextStyleId id)
{
    return QString::fromLatin1(textStyleKey(id).defaultText);
}

}

TEST(FontSetting, EveryDefaultParsesAndKeepsItsTextForSaving)
{
    for (int i = 0; i < textStyleCount; ++i) {
        const auto id = TextStyleId(i);
        SCOPED_TRACE(textStyleKey(id).key);
        const auto style = parseFontSetting(defaultText(id));
        ASSERT_TRUE(style.has_value());
        EXPECT_EQ(style->source, defaultText(id));
        EXPECT_FALSE(style->bold);
        EXPECT_EQ(style->weight, 400);
        // Composed again, the text is the default, with Booleans in their written form.
        EXPECT_EQ(composeFontSetting(*style).toLower(), defaultText(id).toLower());
    }
}

TEST(FontSetting, ReadsEveryField)
{
    const auto style = parseFontSetting("4226559~DejaVu Sans~10.5~true~TRUE~1~True~false~700");
    ASSERT_TRUE(style.has_value());
    EXPECT_EQ(style->colour, 4226559);
    EXPECT_EQ(style->name, "DejaVu Sans");
    EXPECT_DOUBLE_EQ(style->size, 10.5);
    EXPECT_TRUE(style->bold);
    EXPECT_TRUE(style->italic);
    EXPECT_EQ(style->charset, 1);
    EXPECT_TRUE(style->strikethrough);
    EXPECT_FALSE(style->underline);
    EXPECT_EQ(style->weight, 700);
    EXPECT_EQ(composeFontSetting(*style), "4226559~DejaVu Sans~10.5~True~True~1~True~False~700");
}

TEST(FontSetting, WeightDecidesBoldness)
{
    const auto style = parseFontSetting("0~Arial~9~True~False~0~False~False~400");
    ASSERT_TRUE(style.has_value());
    EXPECT_FALSE(style->bold);
}

TEST(FontSetting, MalformedTextFallsBackToTheStylesDefault)
{
    const char* malformed[] = {
        "",
        "65280~~10~False~False~0~False~False~400",         // an empty name drops out, leaving eight
        "65280~Ari~al~10~False~False~0~False~False~400",   // a "~" inside the name
        "green~Arial~10~False~False~0~False~False~400",
        "65280~Arial~big~False~False~0~False~False~400",
        "65280~Arial~10~maybe~False~0~False~False~400",
        "65280~Arial~10~False~False~0~False~False",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseFontSetting(text).has_value());
        const FontSetting style = fontSettingOrDefault(text, TextStyleId::Server);
        EXPECT_EQ(style.source, defaultText(TextStyleId::Server));
        EXPECT_EQ(style.name, "Courier New");
        EXPECT_EQ(style.colour, 12632256);
    }
}
