// The lengths the invitation window and the auto-invite list offer: read from their
// texts, shown back, and the invitation each sends.
#include "lobby/offered_length.h"
#include <gtest/gtest.h>

TEST(OfferedLength, TextsAreReadIntoWhatTheyOfferAndTheLineTheySend)
{
    struct Case {
        const char* text;
        bool offers;            // the text names something to invite to
        bool resume;
        std::optional<MatchLength> length;
        const char* line;       // the invitation to bob
        const char* box;        // the text the box shows for it
    };
    const Case cases[] = {
        {"5", true, false, MatchLength::points(5), "invite bob 5", "5"},
        {"32767", true, false, MatchLength::points(32767), "invite bob 32767", "32767"},
        {"S", true, true, std::nullopt, "invite bob ", "S"},
        {"U", true, false, MatchLength::unlimited(), "invite bob unlimited ", "U"},
        {"0", false, false, std::nullopt, "", ""},
        {"-3", false, false, std::nullopt, "", ""},
        {"32768", false, false, std::nullopt, "", ""},
        {"s", false, false, std::nullopt, "", ""},
        {"", false, false, std::nullopt, "", ""},
        {"five", false, false, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<OfferedLength> offered = readOfferedLength(QString::fromLatin1(c.text));
        ASSERT_EQ(offered.has_value(), c.offers);
        EXPECT_EQ(lengthOfferedBy(QString::fromLatin1(c.text)), c.length);
        if (!offered)
            continue;
        EXPECT_EQ(offered->isResume(), c.resume);
        EXPECT_EQ(inviteLine(QStringLiteral("bob"), *offered).toStdString(), c.line);
        EXPECT_EQ(lengthBoxText(offered->length).toStdString(), c.box);
    }
}

TEST(OfferedLength, ALengthThatNamesNoneShowsTheResume)
{
    EXPECT_EQ(lengthBoxText(std::nullopt), kResumeLength);
    EXPECT_EQ(lengthBoxText(MatchLength::points(0)), QStringLiteral("0"));
}
