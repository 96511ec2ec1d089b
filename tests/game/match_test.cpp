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

// "Toggle Double" online is the server's switch of asking before each roll, sent only
// while connected; offline, and on the hint button always, it is the engine's hint,
// which online does nothing.
TEST_F(MatchDoor, ToggleDoubleOnlineSendsTheServersToggleAndTheHintNothing)
{
    struct Case {
        const char* what;
        bool online;
        bool connected;
        bool hintButton;
        QStringList sent;
    };
    const Case cases[] = {
        {"online, connected", true, true, false, {"toggle double "}},
        {"online, not connected", true, false, false, {}},
        {"online, the hint button", true, true, true, {}},
        {"offline", false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.online = c.online;
        server.connected = c.connected;
        server.sent.clear();
        engine.queries.clear();
        GameState& gs = arrangedState(door);
        gs.isBot = !c.online;
        gs.ismyTurn = true;
        gs.die1 = 0;
        gs.die2 = 0;
        if (c.hintButton)
            door.hint();
        else
            door.toggleDouble();
        EXPECT_EQ(server.sent, c.sent);
        // Offline the engine was asked for its cube verdict, online never.
        EXPECT_EQ(engine.queries.contains(QStringLiteral("cube")), !c.online);
    }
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
        {"the watch stopped",
         [&] {
             arrangedState(door).isWatching = true;
             door.change(MatchChange::WatchStopped);
         },
         [&] { EXPECT_FALSE(door.state().isWatching); }},
        {"offline: nothing is watched",
         [&] {
             arrangedState(door).isWatching = true;
             door.change(MatchChange::WentOffline);
         },
         [&] { EXPECT_FALSE(door.state().isWatching); }},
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

namespace {

// The board's black checkers on a point, as the door's state has them.
int blackOn(const GameState& gs, int point)
{
    return int(std::count_if(gs.blackCheckers.begin(), gs.blackCheckers.end(),
                             [point](const CheckerRecord& c) { return c.point == point; }));
}

} // namespace

// The player presses or types while the hint asks the engine and shows its move: the
// input waits until the hint has taken its move back, and is then played once, on the
// position as it stands; nothing the hint undoes was played after it began.
TEST_F(MatchDoor, InputDuringTheHintIsPlayedOnceTheHintHasEnded)
{
    struct Case {
        const char* what;
        std::function<void(Match&, int die1, int die2)> input;
        std::function<void(const GameState& now, const GameState& before, int die1, int die2)> check;
    };
    const Case cases[] = {
        {"a checker pressed",
         [](Match& m, int, int) {
             BoardPress p;
             p.checkerPlaces = {8};
             m.press(p);
         },
         [](const GameState& g, const GameState&, int die1, int) {
             EXPECT_EQ(g.movesMade, 1);
             EXPECT_EQ(g.turnMoves[0], (TurnMove{8, 8 - die1}));
             EXPECT_EQ(blackOn(g, 8), 2);
             EXPECT_TRUE(g.ismyTurn);
         }},
        {"a move typed",
         [](Match& m, int die1, int die2) {
             m.playTyped(QStringLiteral("move 8-%1 8-%2").arg(8 - die1).arg(8 - die2));
         },
         [](const GameState& g, const GameState& before, int die1, int die2) {
             // Played and committed from the turn's start: the engine is on roll.
             EXPECT_FALSE(g.ismyTurn);
             EXPECT_EQ(blackOn(g, 8), 1);
             const int landed = blackOn(g, 8 - die1) + (die1 == die2 ? 0 : blackOn(g, 8 - die2));
             const int stood = blackOn(before, 8 - die1) + (die1 == die2 ? 0 : blackOn(before, 8 - die2));
             EXPECT_EQ(landed - stood, 2);
         }},
    };
    // The input comes while the hint asks the engine, or while it shows the move.
    for (const bool whileAsking : {true, false})
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(whileAsking ? "while the engine is asked" : "while the move is shown");
        Match hinted{services()};
        OfflineStartPosition start;
        start.engineBoard = startingBoard();
        start.matchLength = 5;
        engine.legal = {2, 0};
        ASSERT_TRUE(hinted.startFromPosition(start));
        const int die1 = hinted.state().die1;
        const int die2 = hinted.state().die2;
        ASSERT_GT(die1, 0);
        ASSERT_TRUE(hinted.state().ismyTurn);
        const GameState before = hinted.state();
        // The hint's move, from the point the player's input plays from too.
        engine.answers = {QStringLiteral("8-%1 8-%2").arg(8 - die1).arg(8 - die2)};
        bool inputGiven = false;
        int seenDuringHint = -1;
        const auto giveInput = [&] {
            if (std::exchange(inputGiven, true))
                return;
            c.input(hinted, die1, die2);
            seenDuringHint = hinted.state().movesMade;
        };
        if (whileAsking)
            engine.whileAsked = [&](const QString& asked) {
                if (asked == QLatin1StringView("move"))
                    giveInput();
            };
        else
            pauses.inside = giveInput;
        hinted.toggleDouble();
        pauses.inside = nullptr;
        engine.whileAsked = nullptr;
        ASSERT_TRUE(inputGiven);
        // Nothing was entered on the move the hint showed.
        EXPECT_EQ(seenDuringHint, 0);
        // The hint's own move is gone: only the input's checkers left their points.
        for (int point = 1; point <= 24; ++point) {
            if (point != 8 && point != 8 - die1 && point != 8 - die2) {
                EXPECT_EQ(blackOn(hinted.state(), point), blackOn(before, point)) << point;
            }
        }
        EXPECT_EQ(hinted.state().whiteCheckers, before.whiteCheckers);
        c.check(hinted.state(), before, die1, die2);
    }
}
