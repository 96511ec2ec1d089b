// What a game text of the server does to the game: {state, GameText} -> {state after,
// announcements}, over the game's own rules and fakes.
#include "game_fixture.h"
#include "game/text_rules.h"
#include "game/offline_lines.h"
#include "game/side_names.h"

namespace {

using namespace gametext;

// What the game announces of a match's start and end.
struct RecordedMatchEnds {
    // Follows the two match announcements with receiver_ as the receiving object: each start only
    // adds to the count, and each end records the flag it carries.
    explicit RecordedMatchEnds(const MatchEvents& events)
    {
        followAnnouncement(events, &MatchEvents::matchStarted, &receiver_, [this] { ++starts; });
        followAnnouncement(events, &MatchEvents::matchOver, &receiver_, [this](bool won) { ends.push_back(won); });
    }
    // Counts matchStarted announcements; the MatchStart case expects exactly 1 after one text.
    int starts = 0;
    // One entry per matchOver, in order. The cases show true when the local side won ("You" wins
    // 3-1) and false when the opponent did. A watched match's end adds nothing.
    std::vector<bool> ends;

private:
    // Only the object handed to followAnnouncement for both announcements; no test reads it.
    QObject receiver_;
};

// Sets up the user's own match: player1 is "You", player2 is "Ann", and the client is playing,
// logging, online and connected. Texts naming these two are taken as the user's game, and any
// other name ("Carl") as someone else's.
class TextRulesTest : public GameFixture {
protected:
    // The body runs after rules and matchEnds are built, but before any test reads a text. So
    // every read sees this state, unless a case's before changes it.
    TextRulesTest()
    {
        gs.facts.player1 = QStringLiteral("You");
        gs.facts.player2 = QStringLiteral("Ann");
        gs.isPlaying = true;
        gs.isLogging = true;
        server.online = true;
        server.connected = true;
    }
    // Declared before matchEnds, so it is built first; both use the base fixture's ctx, game and
    // events, which already exist.
    TextRules rules{ctx, game};
    RecordedMatchEnds matchEnds{events};
};

// One row of the table. before may be left empty ({}) when the default state is enough. after gets
// the fixture only as a TextRulesTest and reaches the recorders through table().
struct RuleCase {
    const char* what;
    std::function<void(GameState&)> before;
    GameText text;
    std::function<void(const TextRulesTest&, const GameState&)> after;
};

} // namespace

// Each test reads one text; the table is run in a fixture of its own per case.
class TextRulesTable : public TextRulesTest, public ::testing::WithParamInterface<RuleCase> {
public:
    // Public views of the protected recorders, so that the case lambdas, defined outside the
    // class, can check what the read drew, enabled or announced.
    const RecordedBoard& board() const { return view; }
    const RecordedLabels& labels() const { return ui; }
    const RecordedMatchEnds& ends() const { return matchEnds; }
    // True while the status blink timer runs; the roll-or-double and own-match resignation cases
    // expect it, the watched resignation does not.
    bool blinking() const { return blink.isActive(); }
};

TEST_P(TextRulesTable, TheTextChangesTheGame)
{
    const RuleCase& c = GetParam();
    // Skipped for rows whose before is empty.
    if (c.before)
        c.before(gs);
    // A single text per test. A fresh fixture is built for each row, so no case inherits another's
    // state or recordings.
    rules.read(c.text);
    c.after(*this, gs);
}

namespace {

// The downcast holds only because every after is called from TheTextChangesTheGame with *this,
// which is a TextRulesTable.
const TextRulesTable& table(const TextRulesTest& t)
{
    return static_cast<const TextRulesTable&>(t);
}

// The rows run in this order and are named by their index.
const RuleCase ruleCases[] = {
    {"my roll: my turn, no moves asked yet", [](GameState& g) { g.MovesToMake = 2; }, Rolled{"You", true},
     [](const TextRulesTest&, const GameState& g) {
         EXPECT_TRUE(g.ismyTurn);
         EXPECT_EQ(g.MovesToMake, 0);
     }},
    {"the opponent's roll", [](GameState& g) { g.ismyTurn = true; }, Rolled{"Ann", false},
     [](const TextRulesTest&, const GameState& g) { EXPECT_FALSE(g.ismyTurn); }},
    {"someone else's roll leaves the turn", [](GameState& g) { g.ismyTurn = true; }, Rolled{"Carl", false},
     [](const TextRulesTest&, const GameState& g) { EXPECT_TRUE(g.ismyTurn); }},
    {"please move", {}, PleaseMove{2}, [](const TextRulesTest&, const GameState& g) { EXPECT_EQ(g.MovesToMake, 2); }},
    {"already rolled", {}, AlreadyRolled{}, [](const TextRulesTest&, const GameState& g) { EXPECT_TRUE(g.ismyTurn); }},
    {"the server stops asking to double", [](GameState& g) { g.doubleToggleAwaited = true; }, AskedToDouble{false},
     [](const TextRulesTest& t, const GameState& g) {
         EXPECT_FALSE(g.AskToDouble);
         EXPECT_EQ(g.serverAsksToDouble, false);
         EXPECT_FALSE(g.doubleToggleAwaited);
         EXPECT_EQ(table(t).labels().autoRollAsks, false);
     }},
    {"roll or double: the status blinks and a cube press doubles", [](GameState& g) { g.AskToDouble = false; },
     RollOrDouble{},
     [](const TextRulesTest& t, const GameState& g) {
         EXPECT_TRUE(g.AskToDouble);
         EXPECT_TRUE(table(t).blinking());
         EXPECT_EQ(g.turnPhase, TurnPhase::Double);
     }},
    {"the opponent doubles: offered to the local side", {}, Doubles{"Ann", "Ann doubles.", true},
     [](const TextRulesTest& t, const GameState& g) {
         EXPECT_TRUE(g.isDoubled);
         EXPECT_EQ(g.theCubeVal, 2);
         // Each cube change is recorded as (value before, value after): from 1 to 2 here, and from
         // 2 to 4 in the next row, where the local side doubles.
         EXPECT_EQ(table(t).board().cubes, (std::vector<std::pair<int, int>>{{1, 2}}));
         EXPECT_EQ(table(t).labels().enabled.at(GameControl::Accept), true);
     }},
    {"the local side doubles: offered to the opponent", [](GameState& g) { g.theCubeVal = 2; },
     Doubles{"You", "You double.", false},
     [](const TextRulesTest& t, const GameState& g) {
         EXPECT_FALSE(g.isDoubled);
         EXPECT_EQ(table(t).board().cubes, (std::vector<std::pair<int, int>>{{2, 4}}));
     }},
    {"a double while watching enables no answer", [](GameState& g) { g.isPlaying = false; },
     Doubles{"Ann", "Ann doubles.", true},
     [](const TextRulesTest& t, const GameState&) { EXPECT_EQ(table(t).labels().enabled.count(GameControl::Accept), 0u); }},
    {"the cube never overflows", [](GameState& g) { g.theCubeVal = 1 << 30; }, Doubles{"Ann", "Ann doubles.", true},
     [](const TextRulesTest&, const GameState& g) { EXPECT_EQ(g.theCubeVal, 1 << 30); }},
    {"the opponent dances: the local side rolls without dice",
     [](GameState& g) {
         // Dice are set beforehand so the case can show that the dance clears them to 0.
         g.die1 = 6;
         g.die2 = 5;
     },
     Danced{"Ann"},
     [](const TextRulesTest& t, const GameState& g) {
         EXPECT_TRUE(g.ismyTurn);
         EXPECT_EQ(g.die1, 0);
         EXPECT_EQ(table(t).board().cleared, std::vector<DiceArea>{DiceArea::White});
     }},
    {"the local side dances: only its dice go", {}, Danced{"You"},
     [](const TextRulesTest& t, const GameState& g) {
         EXPECT_FALSE(g.ismyTurn);
         EXPECT_EQ(table(t).board().cleared, std::vector<DiceArea>{DiceArea::Black});
     }},
    {"a resignation offered in the own match blinks", {}, ResignOffered{"Ann wants to resign. 2 points.", 2, false},
     [](const TextRulesTest& t, const GameState&) {
         EXPECT_TRUE(table(t).blinking());
         EXPECT_EQ(table(t).labels().enabled.at(GameControl::Reject), true);
     }},
    {"a resignation offered in a watched match only enables the answers", [](GameState& g) { g.isPlaying = false; },
     ResignOffered{"Ann wants to resign. 2 points.", 2, false},
     [](const TextRulesTest& t, const GameState&) {
         EXPECT_FALSE(table(t).blinking());
         EXPECT_EQ(table(t).labels().enabled.at(GameControl::Accept), true);
     }},
    {"a game won counts its points at once", [](GameState& g) { g.facts.score2 = 1; },
     GameWon{Wins{"Ann", "Ann wins the game and gets 2 points. Sorry.", true}, "Ann", "Ann", 2},
     [](const TextRulesTest& t, const GameState& g) {
         // The opponent had 1 point and wins 2, so the score reads 3 as soon as the text is read,
         // before any board line.
         EXPECT_EQ(g.facts.opponentScore(), 3);
         EXPECT_EQ(g.gameWon, (GameWin{false, 2}));
         EXPECT_EQ(table(t).labels().text(GameLabel::Status), "Ann wins the game and gets 2 points. Sorry.");
     }},
    {"a passed double names the winner later in the line", {}, GameWon{std::nullopt, "Ann", "You", 1},
     [](const TextRulesTest&, const GameState& g) {
         // With no Wins part (a passed double), the winner comes from the later name, "You", so
         // the local score goes from 0 to 1.
         EXPECT_EQ(g.facts.localScore(), 1);
         EXPECT_EQ(g.gameWon, (GameWin{true, 1}));
     }},
    {"a game of others counts nothing", {}, GameWon{std::nullopt, "Carl", "Dora", 1},
     [](const TextRulesTest&, const GameState& g) { EXPECT_FALSE(g.gameWon.has_value()); }},
    {"the match won ends the own match with its final score", {},
     MatchWon{Wins{"You", "You win the 3 point match 3-1 .", false}, std::pair{3, 1}},
     [](const TextRulesTest& t, const GameState& g) {
         EXPECT_FALSE(g.isPlaying);
         EXPECT_FALSE(g.isLogging);
         EXPECT_EQ(g.facts.localScore(), 3);
         EXPECT_EQ(g.facts.opponentScore(), 1);
         EXPECT_EQ(table(t).ends().ends, std::vector<bool>{true});
     }},
    {"the match lost", {}, MatchWon{Wins{"Ann", "Ann wins the 3 point match 3-1 .", true}, std::pair{3, 1}},
     [](const TextRulesTest& t, const GameState& g) {
         EXPECT_EQ(g.facts.opponentScore(), 3);
         EXPECT_EQ(table(t).ends().ends, std::vector<bool>{false});
     }},
    {"a watched match's end ends nothing of the user's",
     [](GameState& g) {
         // The match watched is Carl's, so player1 is Carl. A 5-2 final then puts 5 in the local
         // slot, without ending the user's logging or match.
         g.facts.player1 = "Carl";
         g.isPlaying = false;
     },
     MatchWon{Wins{"Carl", "Carl wins the 5 point match 5-2 .", true}, std::pair{5, 2}},
     [](const TextRulesTest& t, const GameState& g) {
         EXPECT_TRUE(g.isLogging);
         EXPECT_TRUE(table(t).ends().ends.empty());
         EXPECT_EQ(g.facts.localScore(), 5);
     }},
    {"watching", {}, Watching{},
     [](const TextRulesTest&, const GameState& g) {
         EXPECT_FALSE(g.isPlaying);
         EXPECT_TRUE(g.isWatching);
     }},
    {"the match saved", [](GameState& g) { g.AskToDouble = false; }, Saved{},
     [](const TextRulesTest&, const GameState& g) {
         EXPECT_FALSE(g.isPlaying);
         EXPECT_TRUE(g.AskToDouble);
     }},
    {"an invitation names the player of the canned lines", {}, Invited{"Ann"},
     [](const TextRulesTest&, const GameState& g) { EXPECT_EQ(g.tokenPlayer, "Ann"); }},
    {"a match starts afresh",
     [](GameState& g) {
         // Leftovers of a watched or earlier game, which the match start must clear.
         g.isPlaying = false;
         g.isWatching = true;
         g.isDoubled = true;
         g.MovesToMake = 3;
     },
     MatchStart{},
     [](const TextRulesTest& t, const GameState& g) {
         EXPECT_TRUE(g.isPlaying);
         EXPECT_TRUE(g.isLogging);
         EXPECT_FALSE(g.isWatching);
         EXPECT_FALSE(g.isDoubled);
         EXPECT_EQ(g.MovesToMake, 0);
         EXPECT_EQ(table(t).ends().starts, 1);
     }},
};

} // namespace

// Test names may hold only letters, digits and underscores, and the what strings have spaces, so
// the index names each instance.
INSTANTIATE_TEST_SUITE_P(Texts, TextRulesTable, ::testing::ValuesIn(ruleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::to_string(info.index); });

// Offline, the engine's double is applied by the game and its line is written for the
// log and the pane only.
TEST_F(TextRulesTest, TheEnginesDoubleIsAppliedAndWrittenOnly)
{
    // The engine is made the opponent, so the double comes from player2 and is offered to the
    // local side.
    gs.facts.player2 = sidename::engine;
    settings.prfSDouble = true;
    // Offline there is no server text: the game applies the double itself and writes the engine's
    // line to the feed.
    engineDoubled(ctx);
    EXPECT_EQ(feed.lines, QStringList{offlineline::engineDoubles});
    EXPECT_TRUE(gs.isDoubled);
    EXPECT_EQ(gs.theCubeVal, 2);
    // The same (1, 2) cube record as the online double row above, so both roads draw the cube
    // alike.
    EXPECT_EQ(view.cubes, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(ui.text(GameLabel::Status), offlineline::engineDoublesStatus);
    // Checked with contains, since other sounds may play during the double as well.
    EXPECT_TRUE(sound.played.contains("ding"));
}
