// Text from outside as a pane holds it: no control character reaches the pane raw.
#include "base/visible_text.h"
#include <gtest/gtest.h>

TEST(VisibleText, ControlCharactersBecomeTheirPicturesOrGo)
{
    const struct {
        const char* what;
        QString text;
        KeptBreaks keep;
        QString shown;
    } cases[] = {
        {"plain text stays", QStringLiteral("carol shouts:  hi"), KeptBreaks::None, QStringLiteral("carol shouts:  hi")},
        {"NULs", QString::fromLatin1("nul\0inside\0line", 15), KeptBreaks::Tabs, QStringLiteral("nul\u2400inside\u2400line")},
        {"a bell, an escape, DEL", QStringLiteral("a\u0007b\u001bc\u007f"), KeptBreaks::Tabs, QStringLiteral("a\u2407b\u241bc\u2421")},
        {"C1 controls go", QStringLiteral("a\u0085b\u009bc"), KeptBreaks::Tabs, QStringLiteral("abc")},
        {"a tab kept", QStringLiteral("a\tb"), KeptBreaks::Tabs, QStringLiteral("a\tb")},
        {"a tab shown", QStringLiteral("a\tb"), KeptBreaks::None, QStringLiteral("a\u2409b")},
        {"line breaks shown in a line", QStringLiteral("a\r\nb"), KeptBreaks::Tabs, QStringLiteral("a\u240d\u240ab")},
        {"line breaks kept in the server pane", QStringLiteral("a\r\nb\t"), KeptBreaks::TabsAndLineBreaks,
         QStringLiteral("a\r\nb\t")},
        {"letters beyond Latin-1 stay", QStringLiteral("\u00e9\u4e2d"), KeptBreaks::None, QStringLiteral("\u00e9\u4e2d")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(visibleText(c.text, c.keep), c.shown);
    }
}
