#include "base/text_styles.h"

namespace {

template <class S, class T>
T& textOf(S& s, TextStyleId id)
{
    switch (id) {
    case TextStyleId::KibitzYou: return s.prfKibitzYouFont;
    case TextStyleId::KibitzOpponent: return s.prfKibitzOpponentFont;
    case TextStyleId::KibitzWatcher: return s.prfKibitzWatcherFont;
    case TextStyleId::Server: return s.prfServerFont;
    default: return s.prfFontShouts[size_t(id)];
    }
}

}

QString& fontSettingText(Settings& settings, TextStyleId id)
{
    return textOf<Settings, QString>(settings, id);
}

const QString& fontSettingText(const Settings& settings, TextStyleId id)
{
    return textOf<const Settings, const QString>(settings, id);
}

TextStyles textStylesOf(const Settings& settings)
{
    TextStyles result;
    for (int i = 0; i < textStyleCount; ++i)
        result.styles[size_t(i)] = fontSettingOrDefault(fontSettingText(settings, TextStyleId(i)), TextStyleId(i));
    return result;
}
