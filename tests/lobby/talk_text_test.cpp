#include "lobby/message_age.h"
#include "lobby/talk_text.h"
#include <gtest/gtest.h>

TEST(FirstTalkWord, IsCutAtBlanksAnglesAndLineBreaks)
{
    EXPECT_EQ(firstTalkWord("bob kibitzes:  hi"), "bob");
    EXPECT_EQ(firstTalkWord(" message saved:  bob"), "message");
    EXPECT_EQ(firstTalkWord(">>You: hi"), "You:");
    EXPECT_EQ(firstTalkWord(" \r\n"), "");
    EXPECT_TRUE(namesGammonBot("xGammonBot_1"));
    EXPECT_FALSE(namesGammonBot("gammonbot_1"));
}

TEST(MessageAge, CountsWholeUnitsBelowThirtyDays)
{
    constexpr qint64 now = 4102444800;   // after 2038: 64-bit times throughout
    const struct {
        qint64 age;
        const char* text;
    } cases[] = {
        {1, "0 minutes ago "},
        {59, "0 minutes ago "},
        {60, "1 minutes ago "},
        {3599, "59 minutes ago "},
        {3600, "1 hours ago "},
        {86399, "23 hours ago "},
        {86400, "1 days ago "},
        {29 * 86400, "29 days ago "},
        {30 * 86400 - 1, "29 days ago "},
        {30 * 86400, ""},
        {0, ""},
        {-5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        EXPECT_EQ(formatMessageAge(now - c.age, now), c.text);
    }
}
