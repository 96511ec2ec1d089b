#include "base/one_line.h"
#include <gtest/gtest.h>

TEST(OneLine, EveryRunOfLineBreaksAndControlsBecomesOneBlank)
{
    const struct {
        QString typed;
        QString sent;
    } cases[] = {
        {"hello there", "hello there"},
        {"hi\r\nresign", "hi resign"},
        {"hi\n\n\nresign\r", "hi resign "},
        {"a\tb\x1b" "c", "a b c"},
        {QString::fromUtf16(u"a\u2028b"), "a b"},
        {"", ""},
        {"  two  blanks stay  ", "  two  blanks stay  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(oneLine(c.typed), c.sent);
    }
}
