// The game's door: built over its services, it shows and starts nothing until asked,
// then plays over its own state with those services, offline match included.
#include "game/match.h"
#include "game_fixture.h"
#include "offline_fixture.h"
#include "support/arranged_state.h"
#include "support/quiet_match.h"
#include <QElapsedTimer>
#include <QTest>

namespace {

using Label = GameLabel;

class MatchDoor : public GameFixture {
protected:
    MatchDoor()
    {
        settings.prfRatingYou = 1500;
        settings.prfRatingGnu = 1500;
    }
    MatchParts services()
    {
        return MatchParts{{lines, engine, server, sound, pauses, dice, reporter},
                             settings, [this](QString*) {
                                 ++engineStarts;
                                 return true;
                             }};
    }
    int engineStarts = 0;
    Match door{services()};
    BuiltLines doorLines{door.events()};
    // The door's own views, following what it announces.
    RecordedBoard doorBoard{door.events()};
    RecordedLabels doorLabels{door.events(), door.state()};
};

} // namespace

// Building the door plays nothing: no view hears of it, nothing is sent, asked or
// built, and the engine waits for the first offline match.
TEST_F(MatchDoor, ABuiltDoorShowsAndStartsNothing)
{
    EXPECT_EQ(door.state().blackCheckers, GameState{}.blackCheckers);
    EXPECT_EQ(door.state().facts, GameState{}.facts);
    EXPECT_EQ(doorBoard.repaints, 0);
    EXPECT_TRUE(doorLabels.texts.empty());
    EXPECT_TRUE(server.sent.isEmpty());
    EXPECT_TRUE(doorLines.lines.isEmpty());
    EXPECT_TRUE(reporter.asked.isEmpty());
    EXPECT_FALSE(door.isStatusBlinking());
    EXPECT_EQ(engineStarts, 0);
}

TEST_F(MatchDoor, TheDoorPlaysOverItsOwnState)
{
    engine.legal = {2, 0};
    door.processBoardOutput(startLine("You", "Ann", 3, 5, 0, 0));
    EXPECT_EQ(door.state().die1, 5);
    EXPECT_EQ(door.state().die2, 3);
    EXPECT_TRUE(door.state().ismyTurn);
    EXPECT_EQ(doorLabels.text(Label::Player2), "Ann");
    EXPECT_EQ(doorBoard.repaints, 1);
    EXPECT_EQ(gs.die1, 0);   // the door's state is its own, not the fixture's

    // The offline entry points reach the offline match over the same services.
    arrangedState(door).selfPlay = true;
    door.keyPress(27);
    EXPECT_EQ(reporter.asked, QStringList{"Quit auto play? | "});
    EXPECT_FALSE(door.state().selfPlay);
    EXPECT_TRUE(door.prepareMatch(false));
    EXPECT_EQ(engineStarts, 1);
    EXPECT_EQ(doorLabels.text(Label::Player2), "GnuBG");
}

// The game calls none of its views: a door that nobody follows plays a board line and
// a move to the same state as one that is drawn and labelled.
TEST_F(MatchDoor, ADoorNobodyFollowsPlaysTheSame)
{
    Match alone{services()};
    for (const QString& line : {startLine("You", "Ann", 0, 0, 6, 4), QStringLiteral("Ann moves 1-7 1-5")}) {
        door.processBoardOutput(line);
        alone.processBoardOutput(line);
    }
    EXPECT_GT(doorBoard.refreshes.size(), 0u);   // the followed door's move was drawn
    EXPECT_EQ(alone.state().facts, door.state().facts);
    EXPECT_EQ(alone.state().blackCheckers, door.state().blackCheckers);
    EXPECT_EQ(alone.state().whiteCheckers, door.state().whiteCheckers);
    EXPECT_EQ(alone.state().shownWhitePips, door.state().shownWhitePips);
    EXPECT_NE(alone.state().whiteCheckers, GameState{}.whiteCheckers);
}

// A label is announced only when its caption changes: a board line repeated announces
// no name, length, score or pips again, only the status, which the engine's notices and
// the blink write too; a new score announces that score alone of the facts.
TEST_F(MatchDoor, ABoardLineAnnouncesOnlyTheLabelsItChanges)
{
    engine.legal = {2, 0};
    door.processBoardOutput(startLine("You", "Ann", 3, 5, 0, 0));
    struct Case {
        const char* what;
        QString line;
        std::vector<GameLabel> announced;   // besides the status
    };
    const Case cases[] = {
        {"the same line again", startLine("You", "Ann", 3, 5, 0, 0), {}},
        {"the opponent's score", startLine("You", "Ann", 3, 5, 0, 0, 25, 0, 2), {Label::Score2}},
        {"another opponent", startLine("You", "Bea", 3, 5, 0, 0, 25, 0, 2), {Label::Player2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameLabel> heard;
        QObject receiver;
        QObject::connect(&door.events(), &MatchEvents::labelChanged, &receiver, [&heard](GameLabel label) {
            if (label != Label::Status)
                heard.push_back(label);
        });
        door.processBoardOutput(c.line);
        EXPECT_EQ(heard, c.announced);
    }
}

// The status blinks on the game's own timer: each tick is one step of the blink, and
// the blink ends with the door it belongs to.
TEST_F(MatchDoor, TheStatusBlinksOnItsOwnTimerUntilTheDoorEnds)
{
    door.showStatus(QStringLiteral("NO DOUBLE"));
    door.change(MatchChange::StatusBlinks);
    ASSERT_TRUE(door.isStatusBlinking());
    const auto shownWithin = [this](const QString& status, int ms) {
        QElapsedTimer waited;
        waited.start();
        while (doorLabels.text(Label::Status) != status && waited.elapsed() < ms)
            QTest::qWait(10);
        return doorLabels.text(Label::Status) == status;
    };
    EXPECT_FALSE(shownWithin(QString(), BlinkTimer::intervalMs / 2));   // not before its interval
    EXPECT_TRUE(shownWithin(QString(), 2 * BlinkTimer::intervalMs));
    EXPECT_TRUE(shownWithin(QStringLiteral("NO DOUBLE"), 2 * BlinkTimer::intervalMs));

    // A door that ends while its status blinks takes its timer with it.
    auto ending = std::make_unique<Match>(services());
    int blinks = 0;
    QObject::connect(&ending->events(), &MatchEvents::labelChanged, [&blinks](GameLabel) { ++blinks; });
    ending->showStatus(QStringLiteral("NO DOUBLE"));
    ending->change(MatchChange::StatusBlinks);
    ending.reset();
    QTest::qWait(2 * BlinkTimer::intervalMs);
    EXPECT_EQ(blinks, 1);   // only the status shown before it ended
}

// What the session asks of the door is kept in the state at once and shown on the
// door's own labels and board.
TEST_F(MatchDoor, SessionChangesAreKeptAndShownOnTheDoorsViews)
{
    using C = GameControl;
    using Area = DiceArea;
    // The texts name the sides as a board line of this match would.
    arrangedState(door).facts.player1 = QStringLiteral("You");
    arrangedState(door).facts.player2 = QStringLiteral("Ann");
    struct Step {
        const char* what;
        std::function<void()> ask;
        std::function<void()> check;
    };
    const Step steps[] = {
        {"status", [&] { door.showStatus(QStringLiteral("Its your turn to roll")); },
         [&] {
             EXPECT_EQ(door.state().facts.status, "Its your turn to roll");
             EXPECT_EQ(doorLabels.text(Label::Status), "Its your turn to roll");
         }},
        {"blink", [&] { door.change(MatchChange::StatusBlinks); }, [&] { EXPECT_TRUE(door.isStatusBlinking()); }},
        {"double answers", [&] { door.read(gametext::ResignOffered{}); },
         [&] {
             for (C c : {C::Accept, C::Reject, C::AcceptMenu, C::RejectMenu})
                 EXPECT_TRUE(doorLabels.enabled[c]) << int(c);
             EXPECT_EQ(doorLabels.enabled.count(C::Undo), 0u);
         }},
        {"auto-roll picture", [&] { door.read(gametext::AskedToDouble{true}); }, [&] { EXPECT_EQ(doorLabels.autoRollAsks, true); }},
        {"opponent doubles: offered to the local side", [&] { door.read(gametext::Doubles{QStringLiteral("Ann"), {}}); },
         [&] { EXPECT_EQ(doorBoard.cubes, (std::vector<std::pair<int, int>>{{1, 2}})); }},
        {"local side doubles: offered to the opponent", [&] { door.read(gametext::Doubles{QStringLiteral("You"), {}}); },
         [&] { EXPECT_EQ(doorBoard.cubes.back(), (std::pair<int, int>{2, 4})); }},
        {"own dance: only the own dice go", [&] { door.read(gametext::Danced{QStringLiteral("You")}); },
         [&] {
             EXPECT_EQ(doorBoard.cleared, std::vector<Area>{Area::Black});
             EXPECT_FALSE(door.state().ismyTurn);
         }},
        {"opponent's dance: the local side rolls, without dice", [&] { door.read(gametext::Danced{QStringLiteral("Ann")}); },
         [&] {
             EXPECT_EQ(doorBoard.cleared.back(), Area::White);
             EXPECT_TRUE(door.state().ismyTurn);
             EXPECT_EQ(door.state().die1, 0);
             EXPECT_EQ(door.state().die2, 0);
         }},
        {"pips", [&] { door.change(MatchChange::BoardAskedAgain); },
         [&] {
             EXPECT_EQ(doorLabels.text(Label::PipsBlack), QString::number(door.state().blackPips));
             EXPECT_EQ(doorLabels.text(Label::PipsWhite), QString::number(door.state().whitePips));
         }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.ask();
        s.check();
    }
}

// Only a length of points changes what the next offline invitation offers; a resume and
// an unlimited match leave the length of the last match offered.
TEST(MatchLengthsOffered, OnlyPointsChangeTheOfflineOffer)
{
    struct Case {
        const char* what;
        std::function<void(Match&, std::optional<MatchLength>)> named;
        std::optional<MatchLength> length;
        int offered;
        bool stillWatching;
    };
    const auto invite = [](Match& m, std::optional<MatchLength> l) { m.invitation({InvitationStep::Kind::Sent, QStringLiteral("bob"), l}); };
    const auto join = [](Match& m, std::optional<MatchLength> l) { m.invitation({InvitationStep::Kind::JoinedNew, QStringLiteral("bob"), l}); };
    const auto record = [](Match& m, std::optional<MatchLength> l) { m.invitation({InvitationStep::Kind::AutoInviteRecorded, QString(), l}); };
    const auto autoSent = [](Match& m, std::optional<MatchLength> l) { m.invitation({InvitationStep::Kind::AutoInviteSent, QStringLiteral("bob"), l}); };
    const Case cases[] = {
        {"invitation of points", invite, MatchLength::points(7), 7, false},
        {"invitation to resume", invite, std::nullopt, 3, true},
        {"unlimited invitation", invite, MatchLength::unlimited(), 3, true},
        {"joined a match of points", join, MatchLength::points(9), 9, false},
        {"joined an unlimited match", join, MatchLength::unlimited(), 3, false},
        {"auto invite recorded", record, MatchLength::points(11), 11, true},
        {"auto invite recorded to resume", record, std::nullopt, 3, true},
        {"auto invite sent, unlimited", autoSent, MatchLength::unlimited(), 3, true},
        {"auto invite sent, points", autoSent, MatchLength::points(1), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuietMatch quiet;
        Match& door = quiet.match;
        door.read(gametext::Watching{});
        ASSERT_EQ(door.offlineMatchLength(3), 3);
        c.named(door, c.length);
        EXPECT_EQ(door.offlineMatchLength(5), c.offered);
        EXPECT_EQ(door.state().isWatching, c.stillWatching);
    }
}
