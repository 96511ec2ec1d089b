#include "base/split_string.h"
#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* name;
    QString text;
    QString delimiters;
    SplitMode mode;
    QStringList expected;
};

}

TEST(SplitString, CutsAtSeparatorsAndDropsEmptyPieces)
{
    const SplitCase cases[] = {
        {"repeated and trailing commas", "a,,b,", ",", SplitMode::Characters, {"a", "b"}},
        {"blank and colon", "5 name:x", " :", SplitMode::Characters, {"5", "name", "x"}},
        {"no separator in the text", "hello", ",", SplitMode::Characters, {"hello"}},
        {"empty text", "", ",", SplitMode::Characters, {}},
        {"only separators", ",,,", ",", SplitMode::Characters, {}},
        {"letters are case-sensitive", "xAaybBz", "ab", SplitMode::Characters, {"xA", "y", "Bz"}},
        {"empty delimiter set", "a b", "", SplitMode::Characters, {"a b"}},
        {"server chunk at CR and LF", "line1\r\nline2\r\n", "\r\n", SplitMode::Characters, {"line1", "line2"}},
        {"delimiter text between lines", "one\r\n\r\ntwo", "\r\n", SplitMode::Text, {"one", "two"}},
        {"delimiter text is not a set", "a\rb\r\nc", "\r\n", SplitMode::Text, {"a\rb", "c"}},
        {"delimiter text at both ends", "~~a~~b~~", "~~", SplitMode::Text, {"a", "b"}},
        {"empty delimiter text", "a~b", "", SplitMode::Text, {"a~b"}},
        {"delimiter text only", "abab", "ab", SplitMode::Text, {}},
        {"overlapping delimiter text", "aaab", "aa", SplitMode::Text, {"ab"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitString(c.text, c.delimiters, c.mode), c.expected);
    }
}
