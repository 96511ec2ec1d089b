// The match log of an offline match, line for line: the lines the offline match and
// the game build, and the text lines that reach the log through the line dispatcher.
#include "game_fixture.h"
#include "offline_fixture.h"

namespace {

// What the line dispatcher does with a fed line here: it logs a text line of the match
// being played, and hands a board line to the game (offline play hands its own board
// lines to the game itself, so none should come this way).
class DispatcherStandIn {
public:
    DispatcherStandIn(MatchEvents& events, const GameState& gs, MatchLines& lines) : built_(events), gs_(gs), lines_(lines)
    {
        built_.onLine = [this](const QString& l) { feedLine(l); };
    }
    void feedLine(const QString& l)
    {
        const bool numbered = !l.isEmpty() && l.front().isDigit();
        if (gs_.isLogging && gs_.isPlaying && !numbered)
            lines_.gameLog << l;
        if (l.startsWith(QLatin1String("board:")) && game)
            game->processBoardOutput(l);
    }
    MatchPlay* game = nullptr;

private:
    BuiltLines built_;
    const GameState& gs_;
    MatchLines& lines_;
};

} // namespace

// The engine opens and moves, the local side doubles and the engine takes, the local
// side rolls and resigns; the second game the local side opens and resigns again,
// which ends the match.
TEST(OfflineLog, ASeededMatchIsLoggedLineForLine)
{
    GameState gs;
    Settings settings;
    settings.prfRatingYou = 1500;
    settings.prfRatingGnu = 1500;
    MatchLines lines;
    MatchEvents events;
    RecordedPane terminal{events};
    FakeEngine engine;
    FakeServer server;
    DispatcherStandIn feed(events, gs, lines);
    FakeSound sound;
    FakePauses pauses;
    ScriptedDice dice;
    ForwardToOffline offline;
    FakeReporter reporter;
    BlinkTimer blink;
    PlayParts ctx{{lines, engine, server, sound, pauses, dice, reporter}, gs, settings, offline, events, blink};
    MatchPlay game(ctx);
    feed.game = &game;
    OfflineMatch match(ctx, game, settings, [](QString*) { return true; });
    offline.to = &match;

    ASSERT_TRUE(match.prepareMatch(false));
    gs.facts.length = MatchLength::points(9);
    gs.isNewMatch = true;
    gs.isPlaying = true;
    gs.isLogging = true;
    dice.next = {5, 2};   // the engine's die first: it opens
    engine.answers = {"1-3 12-17", "no", "NO DOUBLE"};
    match.newGnubgGame();
    BoardPress cube;
    cube.onCube = true;
    game.press(cube);     // the local side doubles, the engine takes, the local side rolls
    reporter.choice = 2;  // a backgammon, which the engine takes
    engine.answers = {"accept"};
    game.resign();
    engine.answers = {"accept"};
    game.resign();

    const QStringList logged = {
        "Starting a new game with GnuBG.",
        "You rolled 2 , GnuBG rolled 5",
        "GnuBG makes the first move.",
        "board:You:GnuBG:9:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:0:0:5:2:1:1:1:0:1:-1:0:25:0:0:0:0:2:1:0:0",
        "GnuBG moves 1-3 12-17",
        "You double. Please wait for GnuBG to accept or reject.",
        "GnuBG accepts the double. The cube shows 2.",
        "You roll 2 and 3.",
        "board:You:GnuBG:9:0:0:0:-1:0:-1:0:0:5:0:3:0:0:0:-4:5:0:0:0:-4:0:-5:0:0:0:0:2:0:1:2:3:0:0:2:0:1:0:1:-1:0:25:0:0:0:0:2:1:0:0",
        "GnuBG wins the game and gets 6 points. Sorry.",
        "score in 9 point match: You-0 GnuBG-6",
        "Starting a new game with GnuBG.",
        "You rolled 5 , GnuBG rolled 4",
        "It's your turn to move.",
        "board:You:GnuBG:9:0:6:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:4:5:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:1:0:0",
        "GnuBG wins the game and gets 3 points. Sorry.",
        "score in 9 point match: You-0 GnuBG-9",
        "GnuBG wins the 9 point match 9-0",
    };
    EXPECT_EQ(lines.gameLog, logged);
    const QStringList shown = {
        "GnuBG moves 1-3 12-17",
        "You roll 2 and 3.",
        "GnuBG wins the game and gets 6 points. Sorry.",
        "score in 9 point match: You-0 GnuBG-6",
        "GnuBG wins the game and gets 3 points. Sorry.",
        "score in 9 point match: You-0 GnuBG-9",
    };
    EXPECT_EQ(terminal.lines, shown);
    EXPECT_TRUE(gs.isMatchOver);
}
