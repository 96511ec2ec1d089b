#include "base/visible_text.h"
#include <algorithm>

namespace {

bool kept(char16_t c, KeptBreaks keep)
{
    switch (keep) {
    case KeptBreaks::TabsAndLineBreaks:
        if (c == u'\n' || c == u'\r')
            return true;
        [[fallthrough]];
    case KeptBreaks::Tabs:
        return c == u'\t';
    case KeptBreaks::None:
        break;
    }
    return false;
}

constexpr char16_t kControlPictures = 0x2400;
constexpr char16_t kDeletePicture = 0x2421;

} // namespace

QString visibleText(const QString& text, KeptBreaks keep)
{
    const auto unsafe = [keep](QChar q) {
        const char16_t c = q.unicode();
        return (c < 0x20 && !kept(c, keep)) || (c >= 0x7f && c <= 0x9f);
    };
    if (std::none_of(text.cbegin(), text.cend(), unsafe))
        return text;
    QString shown;
    shown.reserve(text.size());
    for (const QChar q : text) {
        const char16_t c = q.unicode();
        if (!unsafe(q))
            shown.append(q);
        else if (c < 0x20)
            shown.append(QChar(char16_t(kControlPictures + c)));
        else if (c == 0x7f)
            shown.append(QChar(kDeletePicture));
    }
    return shown;
}
