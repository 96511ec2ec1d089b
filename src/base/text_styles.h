#pragma once
// The ten text styles of the panes, parsed from their setting texts.
#include "base/font_setting.h"
#include "base/settings.h"
#include <array>

// The stored setting text of one style.
QString& fontSettingText(Settings& settings, TextStyleId id);
const QString& fontSettingText(const Settings& settings, TextStyleId id);

struct TextStyles {
    std::array<FontSetting, textStyleCount> styles;
    const FontSetting& operator[](TextStyleId id) const { return styles[size_t(id)]; }
    FontSetting& operator[](TextStyleId id) { return styles[size_t(id)]; }
};

TextStyles textStylesOf(const Settings& settings);
