/*
 * Tests the lobby's pure text helpers: cutting the first word of a talk line, spotting a bot name,
 * turning a message's age into a phrase, and building a talk line with the word that picks its
 * style. Each table test runs its rows through one loop, and SCOPED_TRACE names the row that
 * fails.
 */
#include "lobby/message_age.h"
#include "lobby/talk_text.h"
#include <gtest/gtest.h>

TEST(FirstTalkWord, IsCutAtBlanksAnglesAndLineBreaks)
{
    // Leading blanks and angle brackets are skipped, and a colon stays part of the word, so
    // ">>You: hi" gives "You:".
    EXPECT_EQ(firstTalkWord("bob kibitzes:  hi"), "bob");
    EXPECT_EQ(firstTalkWord(" message saved:  bob"), "message");
    EXPECT_EQ(firstTalkWord(">>You: hi"), "You:");
    // A line of nothing but separators gives an empty word.
    EXPECT_EQ(firstTalkWord(" \r\n"), "");
    // The match may sit inside a longer name, but it is case-sensitive: the lowercase spelling is
    // refused.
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
        // The helper is handed a point in the past, now minus the age, not the age itself.
        EXPECT_EQ(formatMessageAge(now - c.age, now), c.text);
    }
}

namespace {

// Builds a TalkLine from Latin-1 text; the words are optional so a line without text can be
// tested, and only watcher notices fill the raw line.
TalkLine facts(TalkLine::Kind kind, const char* speaker, std::optional<QString> words, bool fromYou = false,
               const char* line = "")
{
    TalkLine t;
    t.kind = kind;
    t.speaker = QString::fromLatin1(speaker);
    t.fromYou = fromYou;
    t.text = std::move(words);
    t.line = QString::fromLatin1(line);
    return t;
}

} // namespace

// Each kind joins its speaker and the words with its own label, as the server's
// players know them; the style goes by the word the panes always read first.
TEST(TalkText, EachKindJoinsSpeakerAndWordsWithItsLabel)
{
    using K = TalkLine::Kind;
    const struct {
        TalkLine talk;
        const char* age;
        const char* text;
        const char* styleWord;
    } cases[] = {
        {facts(K::Shout, "bob", " hello there"), "", "bob shouts:  hello there", "bob"},
        {facts(K::Shout, "You", " hello", true), "", "You shout:  hello", "You"},
        {facts(K::Shout, "bob", std::nullopt), "", "bob shouts: ", "bob"},
        {facts(K::Kibitz, "bob", " nice roll"), "", "bob kibitzes:  nice roll", "bob"},
        {facts(K::Kibitz, "You", " good luck", true), "", "You kibitz:  good luck", "You"},
        {facts(K::Whisper, "carl", " psst"), "", "carl whispers:  psst", "carl"},
        {facts(K::Whisper, "You", " psst", true), "", "You whisper:  psst", "You"},
        {facts(K::Say, "bob", " hi there"), "", "bob:  hi there", "bob:"},
        {facts(K::Say, "You", " fine thanks", true), "", "You:  fine thanks", "You:"},
        {facts(K::MessageDelivered, "", " bob"), "", " message delivered:  bob", "message"},
        {facts(K::MessageSaved, "", " bob"), "", " message saved:  bob", "message"},
        // A stored message keeps its own punctuation, its first blank dropped.
        {facts(K::StoredMessage, "bob", " hello, how: are you"), "12 days ago ",
         "12 days ago  bob wrote this message: hello, how: are you", "12"},
        {facts(K::StoredMessage, "bob", "hi!"), "", " bob wrote this message: hi!", "bob"},
        {facts(K::WatcherNotice, "carl", "carl starts watching bob.", false, "carl starts watching bob."), "",
         "carl starts watching bob.", "carl"},
        {facts(K::WatcherNotice, "x", "> x is watching you.", false, "> x is watching you."), "",
         "> x is watching you.", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(talkText(c.talk, QString::fromLatin1(c.age)), QString::fromLatin1(c.text));
        // Every expected style word is what firstTalkWord would cut from the expected text, e.g.
        // "12" after an age prefix and "x" from "> x is watching you.".
        EXPECT_EQ(talkStyleWord(c.talk, QString::fromLatin1(c.age)), QString::fromLatin1(c.styleWord));
    }
}
