// The board's captions, made from the match's facts where a label is drawn.
#include "game/captions.h"
#include "support/game_views.h"
#include <gtest/gtest.h>
#include <map>

namespace {

// Both case tables build their facts here, with fixed names and a status line, so each case varies
// only the length and the two scores.
MatchFacts factsWith(std::optional<MatchLength> length, std::optional<int> score1, std::optional<int> score2)
{
    MatchFacts f;
    f.player1 = QStringLiteral("You");
    f.player2 = QStringLiteral("bob");
    f.length = length;
    f.score1 = score1;
    f.score2 = score2;
    f.status = QStringLiteral("bob rolled 6 and 1");
    return f;
}

} // namespace

TEST(Captions, AreMadeFromTheFacts)
{
    struct Case {
        const char* what;
        MatchFacts facts;
        FactLabel label;
        const char* caption;
    };
    // An unset value gives an empty caption, while a set 0 still shows "0": compare "unset score"
    // with "score 0 is shown", and "unset length" with "points(0)". MatchFacts{} gives "" even for
    // a name label.
    const Case cases[] = {
        {"first name", factsWith(MatchLength::points(5), 1, 2), FactLabel::Player1, "You"},
        {"second name", factsWith(MatchLength::points(5), 1, 2), FactLabel::Player2, "bob"},
        {"length of points", factsWith(MatchLength::points(5), 1, 2), FactLabel::Match, "5"},
        {"unset length", factsWith(std::nullopt, 1, 2), FactLabel::Match, ""},
        {"points(0) at an offline start", factsWith(MatchLength::points(0), 0, 0), FactLabel::Match, "0"},
        {"unlimited", factsWith(MatchLength::unlimited(), 0, 0), FactLabel::Match, "unlimited"},
        {"long match", factsWith(MatchLength::points(9999), 0, 0), FactLabel::Match, "9999"},
        {"local score", factsWith(MatchLength::points(5), 1, 2), FactLabel::Score1, "1"},
        {"opponent's score", factsWith(MatchLength::points(5), 1, 2), FactLabel::Score2, "2"},
        {"score 0 is shown", factsWith(MatchLength::points(5), 0, 0), FactLabel::Score1, "0"},
        {"unset score", factsWith(MatchLength::points(5), std::nullopt, 2), FactLabel::Score1, ""},
        {"status", factsWith(MatchLength::points(5), 1, 2), FactLabel::Status, "bob rolled 6 and 1"},
        {"nothing known", MatchFacts{}, FactLabel::Player2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(captionOf(c.facts, c.label).toStdString(), c.caption);
    }
}

TEST(Captions, PipLabelsShowThePipsLastShown)
{
    GameState game;
    game.blackPips = 167;
    game.whitePips = 150;
    // Before any showPips the pip caption is empty, even though the counts are already set in the
    // game, so the caption does not read the live counts.
    EXPECT_EQ(captionOf(game, GameLabel::PipsBlack), QString());
    MatchEvents events;
    RecordedLabels ui(events, game);
    showPips(game, events);
    // The caption stays at "167" after this write, because captionOf returns the value taken at
    // the last showPips and not the current field.
    game.blackPips = 0;   // counted again, not shown yet
    EXPECT_EQ(captionOf(game, GameLabel::PipsBlack), QStringLiteral("167"));
    // RecordedLabels keeps, for each label, the text made when its change was announced, so
    // ui.texts is what the screen would hold.
    EXPECT_EQ(ui.texts[GameLabel::PipsWhite], QStringLiteral("150"));
}

TEST(Captions, EachWriteKeepsTheFactAndShowsItsCaption)
{
    GameState game;
    MatchFacts& facts = game.facts;
    MatchEvents events;
    // Each label's caption as made when its change is announced.
    RecordedLabels ui(events, game);
    showNames(facts, events, QStringLiteral("You"), QStringLiteral("GnuBG"));
    showMatchLength(facts, events, MatchLength::points(0));
    // Only the opponent's score is written here (false selects score2, as the assertions below
    // show), so score1 stays unset.
    showScore(facts, events, false, 3);
    showStatus(facts, events, QStringLiteral("Done"));
    EXPECT_EQ(facts.player2, QStringLiteral("GnuBG"));
    EXPECT_EQ(facts.length, MatchLength::points(0));
    EXPECT_FALSE(facts.score1.has_value());
    EXPECT_EQ(facts.score2, 3);
    // Score1 has no entry because its score was never written. No pip label appears because
    // showPips is not called. Comparing whole maps also proves nothing else was announced.
    const std::map<GameLabel, QString> shown{{GameLabel::Player1, "You"}, {GameLabel::Player2, "GnuBG"},
                                             {GameLabel::Match, "0"},     {GameLabel::Score2, "3"},
                                             {GameLabel::Status, "Done"}};
    EXPECT_EQ(ui.texts, shown);
}

TEST(Captions, AWriteThatLeavesTheCaptionAsItWasAnnouncesNothing)
{
    GameState game;
    MatchFacts& facts = game.facts;
    MatchEvents events;
    const auto writeAll = [&] {
        showNames(facts, events, QStringLiteral("You"), QStringLiteral("GnuBG"));
        showMatchLength(facts, events, MatchLength::points(5));
        showScore(facts, events, true, 0);
        showScore(facts, events, false, 3);
        game.blackPips = 167;
        game.whitePips = 150;
        showPips(game, events);
        showStatus(facts, events, QStringLiteral("Done"));
    };
    // The first pass sets every fact. The listener is connected only after it, so only the second,
    // identical pass is counted.
    writeAll();
    std::map<GameLabel, int> heard;
    QObject receiver;
    QObject::connect(&events, &MatchEvents::labelChanged, &receiver, [&heard](GameLabel label) { ++heard[label]; });
    writeAll();
    // The status line is written by others too: the game's status shows again.
    EXPECT_EQ(heard, (std::map<GameLabel, int>{{GameLabel::Status, 1}}));

    // Each fact that changes is announced, and only it.
    heard.clear();
    // Score1 goes from 0 to 1, white's pips from 150 to 149 and the length from 5 points to
    // unlimited. Black's pips and Score2 stay as they were, so exactly three labels are announced,
    // once each.
    showScore(facts, events, true, 1);
    game.whitePips = 149;
    showPips(game, events);
    showMatchLength(facts, events, MatchLength::unlimited());
    EXPECT_EQ(heard, (std::map<GameLabel, int>{{GameLabel::Score1, 1}, {GameLabel::PipsWhite, 1}, {GameLabel::Match, 1}}));
}

// After an offline match the name labels show the ratings beside the names; the names
// stay what the rules and the screen reader go by, and the next names end the ratings.
TEST(Captions, RatingsStandBesideTheNamesUntilTheNextNames)
{
    GameState game;
    MatchFacts& facts = game.facts;
    MatchEvents events;
    showNames(facts, events, QStringLiteral("You"), QStringLiteral("GnuBG"));
    RecordedLabels ui(events, game);
    std::map<GameLabel, int> heard;
    QObject receiver;
    QObject::connect(&events, &MatchEvents::labelChanged, &receiver, [&heard](GameLabel label) { ++heard[label]; });

    // Ratings change only the captions; the facts keep the bare names.
    showRatings(facts, events, {1503, 1497});
    EXPECT_EQ(facts.player1, QStringLiteral("You"));
    EXPECT_EQ(facts.player2, QStringLiteral("GnuBG"));
    // The name part of each caption is padded to the same width of six characters: "You" plus
    // three spaces and "GnuBG" plus one, so the two ratings line up.
    EXPECT_EQ(ui.texts[GameLabel::Player1], QStringLiteral("You   1503"));
    EXPECT_EQ(ui.texts[GameLabel::Player2], QStringLiteral("GnuBG 1497"));
    // The same ratings again change no caption.
    showRatings(facts, events, {1503, 1497});
    EXPECT_EQ(heard, (std::map<GameLabel, int>{{GameLabel::Player1, 1}, {GameLabel::Player2, 1}}));

    // The same names as before: the captions lose the ratings, so they are announced.
    heard.clear();
    // Names equal to the current ones still end the ratings. The facts drop them and both captions
    // change back, so both labels are announced even though the names are the same.
    showNames(facts, events, QStringLiteral("You"), QStringLiteral("GnuBG"));
    EXPECT_FALSE(facts.ratings.has_value());
    EXPECT_EQ(ui.texts[GameLabel::Player1], QStringLiteral("You"));
    EXPECT_EQ(ui.texts[GameLabel::Player2], QStringLiteral("GnuBG"));
    EXPECT_EQ(heard, (std::map<GameLabel, int>{{GameLabel::Player1, 1}, {GameLabel::Player2, 1}}));
}

TEST(Captions, AnOfflineStartShowsZeroWhileTheRulesCountTheLength)
{
    GameState game;
    MatchFacts& facts = game.facts;
    MatchEvents events;
    RecordedLabels ui(events, game);
    // Writing the field directly announces nothing, so the Match label has no text until
    // showLengthAsZero.
    facts.length = MatchLength::points(7);   // the length offered, not shown yet
    showLengthAsZero(facts, events);
    EXPECT_EQ(ui.texts[GameLabel::Match], QStringLiteral("0"));
    // lengthPoints() still reads the real length of 7 while the caption shows 0.
    EXPECT_EQ(facts.lengthPoints(), 7);

    // The first board line names the length: the label shows it from then on.
    showMatchLength(facts, events, MatchLength::points(7));
    // Writing the same length of 7 again still changes the caption from "0" to "7" and clears
    // lengthShownAsZero.
    EXPECT_EQ(ui.texts[GameLabel::Match], QStringLiteral("7"));
    EXPECT_FALSE(facts.lengthShownAsZero);
}

TEST(Captions, TheRulesCountAnUnsetOrUnlimitedLengthAndAnUnsetScoreAsZero)
{
    struct Case {
        const char* name;
        std::optional<MatchLength> length;
        std::optional<int> score1, score2;
        int points, local, opponent;
    };
    // lengthPoints() counts an unset or unlimited length as 0. localScore() and opponentScore()
    // count an unset score as 0. Set values pass through unchanged, e.g. 9, 4 and 6.
    const Case cases[] = {
        {"nothing shown yet", std::nullopt, std::nullopt, std::nullopt, 0, 0, 0},
        {"a match of points", MatchLength::points(9), 4, 6, 9, 4, 6},
        {"an unlimited match", MatchLength::unlimited(), 12, 3, 0, 12, 3},
        {"one score shown", MatchLength::points(3), std::nullopt, 2, 3, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MatchFacts f = factsWith(c.length, c.score1, c.score2);
        // Comparing the values as arrays reports all three together in one failure message.
        EXPECT_EQ((std::array{f.lengthPoints(), f.localScore(), f.opponentScore()}),
                  (std::array{c.points, c.local, c.opponent}));
    }
}
