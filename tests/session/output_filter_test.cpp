/*
 * Tests how OutputFilter reacts to single server lines: what it sends back, which statuses, sounds
 * and messages it shows, which calls the match model records and how it changes game and session
 * state. Fixture wires a fake world, match model, flags and commands into one filter and sets up a
 * five-point race that each test then adjusts. The large table runs one row per line, each on a
 * fresh Fixture. The later tests cover what one row cannot: player text quoted by the server,
 * score bookkeeping, resign warnings, login and guest handling, re-entrant lines during a pause,
 * whois facts and rating parsing.
 */
#include "output_filter_test_fakes.h"

#include "game/match.h"
#include "session/commands.h"
#include "session/session_flags.h"
#include "session/output_filter.h"
#include "base/settings.h"
#include "support/arranged_state.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

// True when every checker of the side stands on place; std::all_of also gives true for an empty
// array. recorded() uses it to detect that a line bore a whole side off.
bool allOn(const CheckerArray& side, int place)
{
    return std::all_of(side.begin(), side.end(), [place](const CheckerRecord& c) { return c.point == place; });
}

// A white checker left in black's home: resigning it would lose a backgammon.
void whiteLeftBehind(GameState& game)
{
    // Only the first white checker moves. The others stay where the fixture put them, so this
    // single checker decides the backgammon cases in IncorrectResignWarning.
    game.whiteCheckers[0].point = 3;
}

// Members are initialized in declaration order, and each part takes the ones above it: model needs
// w, game refers into model, commands needs w, flags and model, and filter needs them all.
// Reordering them would hand a part a member that is not yet built.
struct Fixture {
    Settings settings;
    FakeWorld w;
    FilterMatch model{w};
    // Tests change game before feeding a line, so the filter sees the arranged position rather
    // than a fresh one.
    GameState& game = arrangedState(model);   // arranged and checked directly
    SessionFlags flags;
    Commands commands{commandsParts(w, flags, model)};
    // Declared last because its parts include commands, which must already exist.
    OutputFilter filter{filterParts(settings, model, flags, w, commands)};

    // Wraps the raw text as a ServerLine and hands it to the filter.
    // LinesArrivingDuringAPauseWaitForTheCurrentLine shows that a feed made from inside another is
    // held until the current line finishes.
    void feed(const QString& line) { filter.processOutput(ServerLine(line)); }

    // What the door recorded, and which side's checkers the line bore off.
    QStringList recorded() const
    {
        // The table's calls column mixes the model's recorded calls with the bear-off markers
        // added below. For example, a match won by the user expects {"pips", "black borne off"}.
        QStringList all = model.recorded();
        // Black starts on its six point, so this marker appears only if the filter moved every
        // black checker to BlackTray.
        if (allOn(game.blackCheckers, place::BlackTray))
            all << QStringLiteral("black borne off");
        if (allOn(game.whiteCheckers, place::WhiteTray))
            all << QStringLiteral("white borne off");
        return all;
    }

    // The body runs after all the member initializers, so these assignments override whatever
    // arrangedState left in game.
    Fixture()
    {
        // A race: black on its six point, white on its nineteen, neither side deep in
        // the other's home, so an offer to resign is worth a gammon.
        for (CheckerRecord& c : game.blackCheckers)
            c.point = 6;
        for (CheckerRecord& c : game.whiteCheckers)
            c.point = 19;
        // Every case starts with all six of these flags on, and no row turns any of them off.
        settings.prfSDouble = settings.prfSDropped = settings.prfSDance = true;
        settings.prfSWon = settings.prfSLost = settings.prfSaveAll = true;
        // The baseline is a user playing and logging a live online match. Rows about watching or
        // replays clear these flags in their before step.
        flags.isOnline = true;
        game.isPlaying = true;
        game.isLogging = true;
        // The five-point length matters to IncorrectResignWarning. With score1 at 4, one game
        // decides the match, and that row expects no warning.
        game.facts.length = MatchLength::points(5);
    }
};

using Setup = std::function<void(Fixture&)>;
using Check = std::function<void(const Fixture&)>;

// One row of the table: a label, the line fed, an optional setup, the expected sends, statuses,
// sounds, messages and recorded calls, and an optional after-check. An empty list expects nothing
// of that kind, and an empty std::function is skipped.
struct FilterCase {
    const char* what;
    QString line;
    Setup before;
    QStringList sent;
    QStringList statuses;
    QStringList sounds;
    QStringList messages;
    QStringList calls;
    Check after;
};

// The exact warning text that the resign rows and IncorrectResignWarning compare against.
const QString tooWeak = QStringLiteral("Warning.. possible incorrect resign by opponent");
// Shared by the backgammon-warning row and the watching row, so the two differ only in their
// setup.
const QString resign2 = QStringLiteral("Ann wants to resign. You will win 2 points. Type 'accept' or 'reject'.");

// Each row runs on its own fresh Fixture, so no row's changes reach the next one.
const FilterCase cases[] = {
    {"login prompt answered with the boxes' name and password", "login: ", {},
     {"login Brenvoke1.0.0 1008 Bob secret7"}, {}, {}, {}, {},
     [](const Fixture& f) { EXPECT_EQ(f.w.caption, "Validating.."); }},
    {"login prompt with a blank password", "login: ",
     [](Fixture& f) {
         // An empty password box stops the answer: nothing is sent, an error message is shown, and
         // the after-check expects auto-connect switched off.
         f.w.passwordBoxText.clear();
         // Turned on first so the after-check proves that the filter itself clears it.
         f.settings.prfConnectAuto = true;
     },
     {}, {}, {}, {"Error with blank password"}, {},
     [](const Fixture& f) { EXPECT_FALSE(f.settings.prfConnectAuto); }},
    {"guest in the name box: note, no answer", "login: ", [](Fixture& f) { f.w.userBox = "Guest"; },
     {}, {}, {},
     {"If you are logging into FIBS  for the first time, please see the notes in help on how to create a username/password"},
     {}, {}},
    {"a line that merely begins with login is no prompt", "login Bob from somewhere", {}, {}, {}, {}, {}, {}, {}},
    {"login prompt while not connected", "login: ", [](Fixture& f) { f.w.connected = false; },
     {}, {}, {}, {}, {}, {}},
    {"opponent doubles", "Ann doubles. Type 'accept' or 'reject'.", {},
     {}, {"Ann doubles. Type 'accept' or 'reject'."}, {"ding"}, {}, {"acceptReject", "showCube 1 2"},
     [](const Fixture& f) {
         // Only an opponent's double marks the game as doubled, and the cube value is doubled to
         // 2.
         EXPECT_TRUE(f.game.isDoubled);
         EXPECT_EQ(f.game.theCubeVal, 2);
     }},
    {"own double offers the cube to the opponent", "You double. Please wait for Ann to accept or reject.",
     [](Fixture& f) { f.game.theCubeVal = 2; },
     {}, {"You double. Please wait for Ann to accept or reject."}, {"ding"}, {},
     {"acceptReject", "showCube 2 4"},
     [](const Fixture& f) {
         // The user's own double leaves isDoubled false but still doubles the value, 2 to 4. The
         // next two rows test the bound: 64 becomes 128, but 1 << 30 (1073741824) stays as it is,
         // because doubling it would pass the range of int.
         EXPECT_FALSE(f.game.isDoubled);
         EXPECT_EQ(f.game.theCubeVal, 4);
     }},
    {"a double at 64 gives 128 (the board shows its top face)", "Ann doubles.",
     [](Fixture& f) { f.game.theCubeVal = 64; },
     {}, {"Ann doubles."}, {"ding"}, {}, {"acceptReject", "showCube 1 128"}, {}},
    {"the cube never overflows", "Ann doubles.", [](Fixture& f) { f.game.theCubeVal = 1 << 30; },
     {}, {"Ann doubles."}, {"ding"}, {}, {"acceptReject", "showCube 1 1073741824"},
     [](const Fixture& f) { EXPECT_EQ(f.game.theCubeVal, 1 << 30); }},
    {"a double in a running replay pauses", "Ann doubles.",
     [](Fixture& f) {
         // A replay that is running (offline, not playing, not stepping) shows the cube and pauses
         // 3000 instead of recording acceptReject.
         f.flags.isOnline = false;
         f.game.isPlaying = false;
         f.game.replayStepping = false;
     },
     {}, {"Ann doubles."}, {"ding"}, {}, {"showCube 1 2", "pause 3000"}, {}},
    {"opponent dances", "Ann can't move.",
     [](Fixture& f) {
         // Nonzero dice let the after-check see the dance clear them to 0.
         f.game.die1 = 6;
         f.game.die2 = 5;
     },
     {}, {"Ann can't move."}, {"dance"}, {}, {"pause 1500", "clearDice white"},
     [](const Fixture& f) {
         // After the opponent dances, the turn passes to the user and white's dice are cleared.
         // The next row shows the user's own dance clearing black's dice and leaving the turn with
         // the opponent.
         EXPECT_TRUE(f.game.ismyTurn);
         EXPECT_EQ(f.game.die1, 0);
         EXPECT_EQ(f.game.die2, 0);
     }},
    {"own dance clears the black dice", "You can't move.", {},
     {}, {"You can't move."}, {"dance"}, {}, {"pause 1500", "clearDice black"},
     [](const Fixture& f) { EXPECT_FALSE(f.game.ismyTurn); }},
    {"resignation offer short of a backgammon", resign2,
     [](Fixture& f) { whiteLeftBehind(f.game); },
     {}, {"Ann wants to resign. 2 points.. Click Accept or Reject"}, {"ding"}, {tooWeak},
     {"acceptReject", "blinking"}, {}},
    {"resignation offer of a past tense form names the opponent",
     "** Ann wanted to resign. You would win 2 points. Type 'accept' or 'reject'.", {},
     {}, {"** Ann wanted to resign. You would win 2 points. Type 'accept' or 'reject'.",
          "Ann wants to resign, click accept or reject from toolbar.."},
     {"ding"}, {}, {"acceptReject", "blinking"}, {}},
    {"resignation offer while watching", resign2, [](Fixture& f) { f.game.isPlaying = false; },
     {}, {"Ann wants to resign. 2 points.."}, {"ding"}, {}, {"acceptReject"}, {}},
    {"match won", "You win the 3 point match 3-1 .", {},
     {}, {"You win the 3 point match 3-1 ."}, {"won"}, {}, {"pips", "black borne off"},
     [](const Fixture& f) {
         // A played match that is won stops playing and logging, marks the match for saving and
         // takes the file name from the opponent's name. The row "a match won against the engine"
         // shows that name comes from facts.player2.
         EXPECT_FALSE(f.game.isPlaying);
         EXPECT_FALSE(f.game.isLogging);
         EXPECT_TRUE(f.flags.saveAutoFlag);
         EXPECT_EQ(f.flags.initFileName, "Ann");
     }},
    {"match lost", "Ann wins the 3 point match 3-1 .", {},
     {}, {"Ann wins the 3 point match 3-1 ."}, {"lost"}, {}, {"pips", "white borne off"},
     [](const Fixture& f) {
         EXPECT_FALSE(f.game.isPlaying);
         EXPECT_TRUE(f.flags.saveAutoFlag);
     }},
    {"a longer name that contains the opponent's is someone else", "Anne wins the 3 point match 3-1 .", {},
     {}, {}, {}, {}, {},
     [](const Fixture& f) {
         // "Anne" contains "Ann" but is a different player. Nothing changes, which shows the
         // filter matches whole names, not substrings.
         EXPECT_TRUE(f.game.isPlaying);
         EXPECT_FALSE(f.flags.saveAutoFlag);
     }},
    {"watching: the winner bears off, no sound, no flags", "Carl wins the 5 point match 5-2 .",
     [](Fixture& f) {
         // Carl as player1 makes this a watched match. Carl's win bears black off, just as the
         // opponent's win in "match lost" bears white off.
         f.game.facts.player1 = "Carl";
         f.game.isPlaying = false;
     },
     {}, {"Carl wins the 5 point match 5-2 ."}, {}, {}, {"pips", "black borne off"},
     [](const Fixture& f) {
         // Unlike a played match, a watched one keeps logging, and no save is flagged.
         EXPECT_TRUE(f.game.isLogging);
         EXPECT_FALSE(f.flags.saveAutoFlag);
     }},
    {"a match won against the engine is saved at once", "You win the 3 point match 3-0 .",
     [](Fixture& f) {
         // An offline game against the bot is saved on the spot with a "saveAuto" call. The
         // after-check then expects the flag already cleared, with no status line shown.
         f.flags.isOnline = false;
         f.game.isBot = true;
         f.game.facts.player2 = "GnuBG";
     },
     {}, {}, {"won"}, {}, {"saveAuto"},
     [](const Fixture& f) {
         EXPECT_EQ(f.flags.initFileName, "GnuBG");
         // Saved: nothing is left for a later line to save again.
         EXPECT_FALSE(f.flags.saveAutoFlag);
     }},
    {"an opponent name that is no plain name never becomes a file name", "../etc wins the 1 point match 1-0 .",
     [](Fixture& f) { f.game.facts.player2 = "../etc"; },
     {}, {"../etc wins the 1 point match 1-0 ."}, {"lost"}, {}, {"pips", "white borne off"},
     [](const Fixture& f) {
         // The save is still flagged, but a name that holds path characters leaves initFileName
         // empty.
         EXPECT_TRUE(f.flags.saveAutoFlag);
         EXPECT_EQ(f.flags.initFileName, "");
     }},
    {"invitation from a listed player", "Ann wants to play a 5 point match with you.",
     [](Fixture& f) { f.w.players.insert("Ann", PlayerFacts{"1650", "320", "Brenvoke", "Norway"}); },
     {"show savedcount Ann "}, {}, {"bell"}, {}, {"invite|play|Ann|5|1650|320|Brenvoke|Norway"},
     [](const Fixture& f) { EXPECT_EQ(f.game.tokenPlayer, "Ann"); }},
    {"invitation to an unlimited match from an unknown player",
     "Ann wants to play an unlimited match with you.", [](Fixture& f) { f.settings.prfDisableSounds = true; },
     {"show savedcount Ann "}, {}, {}, {}, {"invite|play|Ann|U||||"}, {}},
    {"invitation from a gagged player", "Ann wants to play a 5 point match with you.",
     [](Fixture& f) { f.w.gagged.insert("Ann"); },
     {}, {}, {}, {}, {}, [](const Fixture& f) { EXPECT_EQ(f.game.tokenPlayer, ""); }},
    {"request to resume", "Ann wants to resume a saved match with you.", {},
     {}, {}, {"bell"}, {}, {"invite|resume|Ann|S||||", "loadDropped Ann"}, {}},
    {"request to resume from a name that is no plain name", "..\\x wants to resume a saved match with you.", {},
     {}, {}, {"bell"}, {}, {"invite|resume|..\\x|S||||"}, {}},
    {"saved game while ready", "Ann logs out. The game was saved.",
     [](Fixture& f) {
         // With prfToggleReady and isReady both on, a saved game sends "toggle ready ". The next
         // row, where the user is not ready, sends nothing.
         f.settings.prfToggleReady = true;
         f.flags.isReady = true;
     },
     {"toggle ready "}, {"Ann logs out. The game was saved."}, {"dropped"}, {}, {"saveDropped"},
     [](const Fixture& f) {
         // A dropped game ends play and turns double prompts back on.
         EXPECT_FALSE(f.game.isPlaying);
         EXPECT_TRUE(f.game.AskToDouble);
     }},
    {"saved game while not ready", "The game was saved.",
     [](Fixture& f) { f.settings.prfToggleReady = true; },
     {}, {"The game was saved."}, {"dropped"}, {}, {"saveDropped"}, {}},
    {"away", "You're away. Please type 'back'", {}, {}, {}, {}, {"You are away.."}, {},
     [](const Fixture& f) { EXPECT_TRUE(f.flags.isAway); }},
    {"back", "Welcome back.", [](Fixture& f) { f.flags.isAway = true; }, {}, {}, {}, {}, {},
     [](const Fixture& f) { EXPECT_FALSE(f.flags.isAway); }},
    {"not away", "** You're not away anymore.", [](Fixture& f) { f.flags.isAway = true; }, {}, {}, {}, {}, {},
     [](const Fixture& f) { EXPECT_FALSE(f.flags.isAway); }},
    {"ready", "** You're now ready to invite or join someone.", [](Fixture& f) { f.flags.readyToggleAwaited = true; },
     {}, {"** You're now ready to invite or join someone."}, {}, {}, {"readyOn"},
     [](const Fixture& f) {
         // The server's confirmation settles the pending toggle: isReady follows the line, and
         // readyToggleAwaited is cleared. The refusing row shows the same for the opposite line.
         EXPECT_TRUE(f.flags.isReady);
         EXPECT_FALSE(f.flags.readyToggleAwaited);
     }},
    {"refusing", "** You're now refusing to play with someone.",
     [](Fixture& f) {
         f.flags.isReady = true;
         f.flags.readyToggleAwaited = true;
     },
     {}, {"** You're now refusing to play with someone."}, {}, {}, {"readyOff"},
     [](const Fixture& f) {
         EXPECT_FALSE(f.flags.isReady);
         EXPECT_FALSE(f.flags.readyToggleAwaited);
     }},
    {"no double prompts", "** You won't be asked if you want to double.",
     [](Fixture& f) {
         // Both are set first so the row can show the line turning AskToDouble off and settling
         // the awaited toggle.
         f.game.AskToDouble = true;
         f.game.doubleToggleAwaited = true;
     },
     {}, {}, {}, {}, {"cube2"},
     [](const Fixture& f) {
         EXPECT_FALSE(f.game.AskToDouble);
         // serverAsksToDouble is an optional<bool>. This line fills it with false, while the "a
         // double prompt again" row fills it with true.
         EXPECT_EQ(f.game.serverAsksToDouble, std::optional<bool>(false));
         EXPECT_FALSE(f.game.doubleToggleAwaited);
     }},
    {"many saved games with a weak player", "Ann has 12 saved games.",
     [](Fixture& f) { f.w.invitationRatings.insert("Ann", "1650"); }, {}, {}, {}, {}, {"saved Ann 12 red"}, {}},
    {"eight saved games stay plain", "Ann has 8 saved games.",
     [](Fixture& f) { f.w.invitationRatings.insert("Ann", "1650"); }, {}, {}, {}, {}, {"saved Ann 8"}, {}},
    {"a rating of 1800 stays plain", "Ann has 12 saved games.",
     [](Fixture& f) { f.w.invitationRatings.insert("Ann", "1800"); }, {}, {}, {}, {}, {"saved Ann 12"}, {}},
    {"an empty rating stays plain and the line is still shown", "Ann has 12 saved games.",
     [](Fixture& f) { f.w.invitationRatings.insert("Ann", ""); }, {}, {}, {}, {}, {"saved Ann 12"}, {}},
    {"no saved games", "Ann has no saved games.", {}, {}, {}, {}, {}, {"saved Ann 0"}, {}},
    {"the server draws a text board", "   +13-14-15-16-17-18-------19-20-21-22-23-24-+     O |", {},
     {"set boardstyle 3 ", "board "}, {}, {}, {}, {"pause 1000"}, {}},
    {"a row of the text board", "   | O           X    |   |  X              O |", {},
     {"set boardstyle 3 ", "board "}, {}, {}, {}, {"pause 1000"}, {}},
    {"a text board in a replay sends nothing", "  O | x", [](Fixture& f) { f.w.connected = false; },
     {}, {}, {}, {}, {}, {}},
    {"the move was taken back", "Ann didn't double or resign.",
     [](Fixture& f) {
         // The board is arranged with black's turn-start position on its eight point while the
         // checkers stand on six. The after-check then shows the filter restoring the turn-start
         // position. White's start is copied unchanged.
         f.game.blackTurnStart = f.game.blackCheckers;
         for (CheckerRecord& c : f.game.blackTurnStart)
             c.point = 8;
         f.game.whiteTurnStart = f.game.whiteCheckers;
     },
     // The quiet engine finds two legal moves for any roll.
     {"board "}, {"You can move 2 checkers"}, {}, {}, {"showCube 0 1", "pips", "moveEntryReset"},
     [](const Fixture& f) {
         // The filter resets black's checkers to blackTurnStart and gives the turn back to the
         // user.
         EXPECT_EQ(f.game.blackCheckers, f.game.blackTurnStart) << "the checkers stand where the turn began";
         EXPECT_TRUE(f.game.ismyTurn);
     }},
    // The server says so only in answer to the player's own toggle, which stays as he asked.
    {"the report the player asked for", "** You will be informed about starting and ending matches.", {},
     {}, {}, {}, {}, {}, {}},
    {"and the other way", "** You won't be informed about starting and ending matches.", {},
     {}, {}, {}, {}, {}, {}},
    {"points for the user", "points for Bob: 3", {}, {"board "}, {}, {}, {}, {"pips", "moveEntryReset"},
     [](const Fixture& f) { EXPECT_TRUE(f.game.gameInit); }},
    {"points for a longer name", "points for Bobby: 3", {}, {}, {}, {}, {}, {}, {}},
    {"the user's turn", "turn: Bob.", {}, {}, {"Its your turn to roll"}, {}, {}, {}, {}},
    {"another player's turn", "turn: Bobby.", {}, {}, {}, {}, {}, {}, {}},
    {"already rolled, with stars: the turn, no refresh", "** You did already roll the dice.", {},
     {}, {}, {}, {}, {}, [](const Fixture& f) { EXPECT_TRUE(f.game.ismyTurn); }},
    {"already rolled, plain: refresh", "You did already roll the dice", {},
     {"board "}, {}, {}, {}, {"pips", "moveEntryReset"}, {}},
    {"next game", "Type 'join' if you want to play the next game, type 'leave' if you don't.", {},
     {"join "}, {"Starting the next game ..."}, {}, {}, {"cube1"},
     [](const Fixture& f) { EXPECT_TRUE(f.game.AskToDouble); }},
    {"roll or double: a press on the cube doubles", "It's your turn. Please roll or double.",
     [](Fixture& f) { f.game.turnPhase = TurnPhase::PickUp; },
     {}, {"It's your turn. Please roll or double."}, {}, {}, {"blinking"},
     [](const Fixture& f) {
         // Seen while playing, the prompt moves the phase from PickUp to Double, so a press on the
         // cube doubles, and the turn becomes the user's.
         EXPECT_TRUE(f.game.AskToDouble);
         EXPECT_TRUE(f.game.ismyTurn);
         EXPECT_EQ(f.game.turnPhase, TurnPhase::Double);
     }},
    {"roll or double while watching: nobody's cube of ours", "It's your turn. Please roll or double.",
     [](Fixture& f) {
         f.game.facts.player1 = "Carl";
         f.game.isPlaying = false;
         f.game.turnPhase = TurnPhase::PickUp;
     },
     {}, {"It's your turn. Please roll or double."}, {}, {}, {"blinking"},
     [](const Fixture& f) {
         // While watching, the same prompt only blinks: the phase stays PickUp and the turn is not
         // the user's.
         EXPECT_FALSE(f.game.ismyTurn);
         EXPECT_EQ(f.game.turnPhase, TurnPhase::PickUp);
     }},
    // The prompt does not tell what the server's question is: a server may prompt with it off.
    {"roll or double", "It's your turn. Please roll or double", [](Fixture& f) { f.game.serverAsksToDouble = false; },
     {}, {"It's your turn. Please roll or double"}, {}, {}, {"blinking"},
     [](const Fixture& f) {
         // The prompt turns AskToDouble on but leaves serverAsksToDouble false. Only the server's
         // own toggle line changes that value.
         EXPECT_TRUE(f.game.AskToDouble);
         EXPECT_EQ(f.game.serverAsksToDouble, std::optional<bool>(false));
     }},
    {"now watching", "You're now watching Ann.", {},
     {}, {"You're now watching Ann."}, {}, {}, {"hideLists", "watchTimer"},
     [](const Fixture& f) {
         // Watching ends playing, and both server phrasings set isWatching.
         EXPECT_FALSE(f.game.isPlaying);
         EXPECT_TRUE(f.game.isWatching);
     }},
    {"now watching, as servers other than FIBS say it", "You are now watching erin.", {},
     {}, {"You are now watching erin."}, {}, {}, {"hideLists", "watchTimer"},
     [](const Fixture& f) { EXPECT_TRUE(f.game.isWatching); }},
    {"a watcher arrives", "Carl starts watching Ann.", {}, {}, {}, {}, {}, {"kibitz Carl starts watching Ann."}, {}},
    // The lobby, which holds the gag list, drops a gagged watcher's notice.
    {"a gagged watcher arrives", "Carl starts watching Ann.", [](Fixture& f) { f.w.gagged.insert("Carl"); },
     {}, {}, {}, {}, {"kibitz Carl starts watching Ann."},
     [](const Fixture& f) {
         // The filter still records the kibitz call. It marks the talk as a WatcherNotice from
         // Carl, not from the user, so the lobby can drop it.
         EXPECT_EQ(f.w.lastTalk.kind, TalkLine::Kind::WatcherNotice);
         EXPECT_EQ(f.w.lastTalk.speaker, "Carl");
         EXPECT_FALSE(f.w.lastTalk.fromYou);
     }},
    {"resume-only warning", "WARNING: Don't accept if you want to continue", {},
     {}, {}, {}, {}, {"resumeOnly"}, {}},
    {"gagging someone", "You gag Carl.", {}, {}, {}, {}, {"You gag Carl."}, {}, {}},
    {"nobody of that name", "** There is no one called zed.", {}, {}, {}, {}, {}, {"refreshList"}, {}},
    {"rawboards switch ends the first run", "** Will send rawboards after rolling.",
     [](Fixture& f) { f.settings.prfFirstTimer = true; }, {}, {}, {}, {}, {},
     [](const Fixture& f) { EXPECT_FALSE(f.settings.prfFirstTimer); }},
    {"who plays with whom", "Ann is playing with Carl.", {}, {}, {}, {}, {}, {"tip Ann is playing with Carl."}, {}},
    {"an invitation to a busy player", "is already playing with someone else.", {}, {}, {}, {}, {}, {"refreshList"}, {}},
    {"a game starts", "Starting a new game with Ann.", {}, {}, {"Starting a new game with Ann."}, {}, {}, {}, {}},
    {"a double prompt again", "** You will be asked if you want to double.",
     [](Fixture& f) { f.game.doubleToggleAwaited = true; }, {}, {}, {}, {}, {"cube1"},
     [](const Fixture& f) {
         // The mirror of the "no double prompts" row: this line turns AskToDouble on, stores true
         // and clears the awaited toggle.
         EXPECT_TRUE(f.game.AskToDouble);
         EXPECT_EQ(f.game.serverAsksToDouble, std::optional<bool>(true));
         EXPECT_FALSE(f.game.doubleToggleAwaited);
     }},
    {"the opponent wanted to resign, seen while watching", "Ann wanted to resign.", {},
     {}, {"Ann wanted to resign."}, {}, {}, {"blinking"}, {}},
    {"a line no row knows", "Somebody says something.", {}, {}, {}, {}, {}, {}, {}},
};

} // namespace

// Each row gets a fresh Fixture. Its before step runs after the constructor, so it overrides the
// baseline. Then exactly one line is fed, and every channel is compared in full.
TEST(OutputFilter, TableOfLinesAndReactions)
{
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        // Rows with no setup leave before empty, and calling an empty std::function would throw.
        if (c.before)
            c.before(f);
        f.feed(c.line);
        EXPECT_EQ(f.w.sent, c.sent);
        EXPECT_EQ(f.w.statuses, c.statuses);
        EXPECT_EQ(f.w.sounds, c.sounds);
        EXPECT_EQ(f.w.messages, c.messages);
        EXPECT_EQ(f.recorded(), c.calls);
        // Whatever else happens, every row expects the raw line in the server pane exactly once.
        EXPECT_EQ(f.w.terminal, QStringList{c.line}) << "every line reaches the server pane";
        if (c.after)
            c.after(f);
    }
}

// What a player wrote reaches the filter only as the server quotes it in plain text,
// after the speaker and a colon: whatever it says, the filter answers nothing, opens
// and saves nothing and leaves the game alone; the line is only shown.
TEST(OutputFilter, APlayersTextQuotedByTheServerSteersNothing)
{
    // Each prefix marks text the server quotes from a player. None of them may cause any reaction
    // to the text that follows.
    const QString forms[] = {"bob says: ", "bob tells you: ", "bob shouts: ", "bob kibitzes: ", "bob whispers: ",
                             "** bob is away: ", "bob is away: ", "Message from bob: "};
    // Most of these texts trigger something when they arrive alone, as the table shows. Every one
    // is tried behind every prefix: 8 forms times 28 texts gives 224 lines.
    const QString texts[] = {
        "Type 'join' if you want to play the next game, type 'leave' if you don't.",
        "   | O           X    |   |  X              O |",
        "O | X |",
        "It's your turn. Please roll or double.",
        "Ann logs out. The game was saved.",
        "The game was saved.",
        "Ann didn't double or resign.",
        "** There is no one called zed.",
        "Ann wanted to resign.",
        "wanted to resign. You would win 2 points. Type 'accept' or 'reject'.",
        "** Ann wanted to resign. You would win 2 points. Type 'accept' or 'reject'.",
        "Ann wants to resign. You will win 2 points. Type 'accept' or 'reject'.",
        "Ann doubles. Type 'accept' or 'reject'.",
        "Ann can't move.",
        "Ann wins the 3 point match 3-1 .",
        "You win the game and get 1 point. Congratulations!",
        "Ann wants to play a 5 point match with you.",
        "Ann wants to resume a saved match with you.",
        "You're now watching Ann.",
        "You did already roll the dice",
        "** You did already roll the dice.",
        "points for Bob: 3",
        "You're away. Please type 'back'",
        "** You won't be asked if you want to double.",
        "** You're now ready to invite or join someone.",
        "WARNING: Don't accept if you want to continue",
        "You gag Carl.",
        "login: ",
    };
    for (const QString& form : forms) {
        for (const QString& text : texts) {
            const QString line = form + text;
            SCOPED_TRACE(line.toStdString());
            Fixture f;
            // Being ready with prfToggleReady on means a quoted "game was saved" would show up as
            // a "toggle ready " send if the filter obeyed it.
            f.settings.prfToggleReady = true;
            f.flags.isReady = true;
            // A copy of the game taken before the line, so the checks below can compare fields
            // against their earlier values.
            const GameState before = f.game;
            f.feed(line);
            EXPECT_EQ(f.w.sent, QStringList{});
            EXPECT_EQ(f.w.messages, QStringList{});
            EXPECT_EQ(f.w.sounds, QStringList{});
            EXPECT_EQ(f.w.statuses, QStringList{});
            EXPECT_EQ(f.recorded(), QStringList{});
            EXPECT_EQ(f.w.terminal, QStringList{line}) << "the line is still shown";
            EXPECT_EQ(f.game.isPlaying, before.isPlaying);
            EXPECT_EQ(f.game.theCubeVal, before.theCubeVal);
            EXPECT_EQ(f.game.AskToDouble, before.AskToDouble);
            EXPECT_FALSE(f.game.isWatching);
            EXPECT_FALSE(f.flags.isAway);
            EXPECT_FALSE(f.flags.saveAutoFlag);
        }
    }
}

// The lines that end a game with its points, and a match with its final score, set the
// scores shown at once: after a match's last game no board line follows.
TEST(OutputFilter, GameAndMatchEndsSetTheScoresShown)
{
    // score1 is the user's score and score2 the opponent's, both before the line; shown1 and
    // shown2 are the expected scores after it.
    struct Case {
        const char* line;
        QString opponent;
        int score1, score2;      // before
        int shown1, shown2;      // after
    };
    // For a game end, the points are added: a 1-0 game won for 1 point shows 2-0, and ivan's 2
    // points on 0-1 give 0-3. For a match end, the score comes from the line: "4-0" from 2-0 shows
    // 4-0, not 2-0 plus something.
    const Case cases[] = {
        {"You win the game and get 1 point. Congratulations!", "dave", 1, 0, 2, 0},
        {"ivan wins the game and gets 2 points. Sorry.", "ivan", 0, 1, 0, 3},
        {"You accept and win 2 points.", "Ann", 0, 0, 2, 0},
        {"Ann accepts and wins 4 points.", "Ann", 1, 0, 1, 4},
        {"Ann gives up. You win 1 point.", "Ann", 2, 2, 3, 2},
        {"You give up. Ann wins 1 point.", "Ann", 2, 2, 2, 3},
        {"You win the 3 point match 3-0 .", "dave", 1, 0, 3, 0},
        {"dave wins the 3 point match 3-0 .", "dave", 0, 1, 0, 3},
        {"You win the 3 point match 4-0 .", "dave", 2, 0, 4, 0},
        // Not the players of the board: nothing counts.
        {"Anne wins the game and gets 2 points. Sorry.", "Ann", 1, 1, 1, 1},
        {"Anne wins the 3 point match 3-1 .", "Ann", 1, 1, 1, 1},
        // No number of points: nothing counts.
        {"You win the game and get many points.", "Ann", 1, 1, 1, 1},
        {"You win the 3 point match 3-x .", "Ann", 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Fixture f;
        // The opponent is set per case so that "Anne" lines, against an opponent named Ann, can
        // show that only the board's own players count.
        f.game.facts.player2 = c.opponent;
        f.game.facts.score1 = c.score1;
        f.game.facts.score2 = c.score2;
        f.feed(c.line);
        EXPECT_EQ(f.game.facts.score1, c.shown1);
        EXPECT_EQ(f.game.facts.score2, c.shown2);
    }
}

TEST(OutputFilter, AGameEndTellsWhoWonItUntilTheNextGame)
{
    // GameWin holds whether the user won and the points, taken from the line. "You give up" counts
    // as ivan's win of 1 point.
    const std::pair<const char*, GameWin> cases[] = {
        {"ivan wins the game and gets 2 points. Sorry.", GameWin{false, 2}},
        {"You give up. ivan wins 1 point.", GameWin{false, 1}},
        {"ivan gives up. You win 4 points.", GameWin{true, 4}},
    };
    for (const auto& [line, won] : cases) {
        SCOPED_TRACE(line);
        Fixture f;
        f.game.facts.player2 = "ivan";
        f.game.facts.score1 = 0;
        f.game.facts.score2 = 0;
        f.feed(line);
        // gameWon holds the winner of the game that just ended, to be read before the next game
        // starts.
        EXPECT_EQ(f.game.gameWon, won);
    }
}

// What the opponent's position would lose if the game were played out.
enum class Loses { Single, Gammon, Backgammon };

// One resign offer: the points offered, what the opponent's position would lose if played out, the
// user's score and whether the warning is expected.
struct ResignCase {
    int points;
    Loses loses;
    int score;
    bool warns;
};

// A 5-point match, cube at 1: offers worth less than the gammon or backgammon the
// opponent's position would lose draw the warning, unless one game decides the match.
TEST(OutputFilter, IncorrectResignWarning)
{
    using L = Loses;
    // With the cube at 1: 1 point against a gammon warns, 2 against a gammon does not, 2 against a
    // backgammon warns and 3 does not. At score 4 of 5, one point wins the match, so there is no
    // warning, and 5 points are enough to end the match as well.
    const ResignCase resigns[] = {
        {1, L::Gammon, 0, true},  {1, L::Backgammon, 0, true},  {1, L::Single, 0, false},
        {2, L::Gammon, 0, false}, {2, L::Backgammon, 0, true},  {3, L::Backgammon, 0, false},
        {1, L::Backgammon, 4, false}, {5, L::Backgammon, 0, false},
    };
    for (const ResignCase& r : resigns) {
        SCOPED_TRACE(QStringLiteral("%1 points, loses %2, score %3").arg(r.points).arg(int(r.loses)).arg(r.score).toStdString());
        Fixture f;
        // Once white has borne a checker off, it can no longer lose a gammon, so the offer is
        // worth a single game.
        if (r.loses == L::Single)
            f.game.whiteCheckers[0].point = place::WhiteTray;
        if (r.loses == L::Backgammon)
            whiteLeftBehind(f.game);
        f.game.facts.score1 = r.score;
        // The line ends with "Type 'accept'." and no "or 'reject'", so the warning does not depend
        // on that ending.
        f.feed(QStringLiteral("Ann wants to resign. You will win %1 points. Type 'accept'.").arg(r.points));
        EXPECT_EQ(f.w.messages, r.warns ? QStringList{tooWeak} : QStringList{});
    }
}

TEST(OutputFilter, LoginAnsweredOncePerConnectionAndPasswordNeverShown)
{
    // The first prompt is answered. A repeated prompt and "login: try again" on the same
    // connection are not. connectionOpened starts a new connection, after which "login:" with no
    // trailing space is answered.
    Fixture f;
    f.feed(QStringLiteral("login: "));
    f.feed(QStringLiteral("login: "));
    f.feed(QStringLiteral("login: try again"));
    ASSERT_EQ(f.w.sent.size(), 1);
    f.filter.connectionOpened();
    f.feed(QStringLiteral("login:"));
    EXPECT_EQ(f.w.sent.size(), 2);
    // The password goes to the server, but it appears in no channel the user sees.
    for (const QString& shown : f.w.terminal + f.w.statuses + f.w.messages + f.w.fullScreen)
        EXPECT_FALSE(shown.contains(QLatin1String("secret7"))) << shown.toStdString();
}

TEST(OutputFilter, GuestWarnedOnceAndPromptNeverAnsweredAfterwards)
{
    // A lowercase "guest" counts the same as "Guest". The message is shown once, and even after
    // the name box says Bob and the connection reopens, the prompt is never answered again.
    Fixture f;
    f.w.userBox = QStringLiteral("guest");
    f.feed(QStringLiteral("Welcome to FIBS"));
    f.feed(QStringLiteral("login: "));
    f.w.userBox = QStringLiteral("Bob");
    f.filter.connectionOpened();
    f.feed(QStringLiteral("login: "));
    EXPECT_EQ(f.w.messages.size(), 1);
    EXPECT_TRUE(f.w.sent.isEmpty());
}

TEST(OutputFilter, LinesArrivingDuringAPauseWaitForTheCurrentLine)
{
    Fixture f;
    bool fed = false;
    // The first pause feeds a second line from inside the dance's handling. The expected order
    // shows the double is handled only after the dance finishes clearing white's dice.
    f.w.onPause = [&](int) {
        if (!fed) {
            fed = true;
            f.feed(QStringLiteral("Ann doubles."));
        }
    };
    f.feed(QStringLiteral("Ann can't move."));
    EXPECT_EQ(f.w.terminal, (QStringList{"Ann can't move.", "Ann doubles."}));
    EXPECT_EQ(f.w.calls, (QStringList{"pause 1500", "clearDice white", "acceptReject", "showCube 1 2"}));
}

TEST(OutputFilter, WhoisFactsGoToTheWindowOfTheNamedPlayer)
{
    Fixture f;
    // The header names the player. The rating line that follows gives one whois call with that
    // rating and experience, while a second rating line carrying extra text records no call. Both
    // lines put a status up.
    f.feed(QStringLiteral("Information about Ann:"));
    f.feed(QStringLiteral("  Rating: 1650.12 Experience: 320"));
    f.feed(QStringLiteral("  Rating: 980.5 Experience: 12 extra"));
    EXPECT_EQ(f.w.calls, QStringList{"whois Ann 1650.12 320"});
    EXPECT_EQ(f.w.statuses.size(), 2);
}

// The invitation window's rating is what a "Rating:" line of the server put there; only
// a rating in range is compared, whatever the text.
TEST(OutputFilter, SavedCountReadsTheWindowsRatingOnlyWhenItIsOne)
{
    struct Case {
        QString rating;
        QString call;
    };
    // Here 12 saved games are marked red for ratings below 1799.5 (1799.49 and -1500). At 1799.5,
    // for infinities, NaN, values far out of range and text, the line stays plain.
    const Case ratings[] = {
        {"1799.49", "saved Ann 12 red"},
        {"-1500", "saved Ann 12 red"},
        {"1799.5", "saved Ann 12"},
        {"inf", "saved Ann 12"},
        {"-inf", "saved Ann 12"},
        {"nan", "saved Ann 12"},
        {"-1e15", "saved Ann 12"},
        {"99999999991523", "saved Ann 12"},
        {"-99999999991523", "saved Ann 12"},
        {"abc", "saved Ann 12"},
    };
    for (const Case& c : ratings) {
        SCOPED_TRACE(c.rating.toStdString());
        Fixture f;
        f.w.invitationRatings.insert("Ann", c.rating);
        f.feed(QStringLiteral("Ann has 12 saved games."));
        EXPECT_EQ(f.w.calls, QStringList{c.call});
        // The saved-games line still reaches the server pane once, whether or not the rating could
        // be read.
        EXPECT_EQ(f.w.terminal, QStringList{"Ann has 12 saved games."});
    }
}

TEST(OutputFilter, WelcomeOnlyAtTheFirstLastLoginOfTheRun)
{
    Fixture f;
    // Two last-login lines in one run bring a single welcome status.
    f.feed(QStringLiteral("** Last login: Tue Dec 15 from host"));
    f.feed(QStringLiteral("** Last login: Tue Dec 15 from host"));
    EXPECT_EQ(f.w.statuses, QStringList{"Welcome to FIBS"});
}

TEST(OutputFilter, FullScreenStatusShowsEveryLine)
{
    Fixture f;
    // With prfFullScreen on, even a line that matches no row is copied to the full-screen view.
    f.settings.prfFullScreen = true;
    f.feed(QStringLiteral("Somebody says something."));
    EXPECT_EQ(f.w.fullScreen, QStringList{"Somebody says something."});
}
