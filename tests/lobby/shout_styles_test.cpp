/*
 * Checks that ShoutStyles gives each new shouter the next of six styles in a cycle and keeps a
 * shouter's style for later shouts. It also checks that the styles live in the KnownPlayers it was
 * given, and that the cycle starts over once resetLists empties them.
 */
#include "lobby/known_players.h"
#include "lobby/shout_styles.h"
#include <gtest/gtest.h>

TEST(ShoutStyles, NewShoutersTakeTheSixStylesInTurnAndKeepTheirs)
{
    KnownPlayers lists;
    ShoutStyles styles(lists);
    const struct {
        const char* shouter;
        int style;
    } turns[] = {{"A", 1}, {"B", 2}, {"A", 1}, {"C", 3}, {"D", 4}, {"E", 5},
                 {"F", 6}, {"G", 1}, {"H", 2}, {"You", 3}, {"a", 4}, {"B", 2}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.shouter);
        EXPECT_EQ(styles.styleOf(t.shouter), t.style);
    }
    // Ten distinct names, because case counts and "a" is a new shouter.
    EXPECT_EQ(lists.shouterStyles.size(), 10u);
}

TEST(ShoutStyles, HaveNoCapOnTheNumberOfShouters)
{
    KnownPlayers lists;
    ShoutStyles styles(lists);
    constexpr int many = 40000;   // more than a 16-bit table could hold
    for (int i = 0; i < many; ++i)
        ASSERT_EQ(styles.styleOf(QString::number(i)), i % 6 + 1);
    EXPECT_EQ(styles.styleOf("39999"), 39999 % 6 + 1);
    // 40000 % 6 is 4, so the next new name gets style 5.
    EXPECT_EQ(styles.styleOf("new"), many % 6 + 1);
}

TEST(ShoutStyles, StartAgainAfterTheListsAreReset)
{
    KnownPlayers lists;
    ShoutStyles styles(lists);
    styles.styleOf("A");
    styles.styleOf("B");
    resetLists(lists);
    EXPECT_EQ(styles.styleOf("B"), 1);
    EXPECT_EQ(styles.styleOf("A"), 2);
}
