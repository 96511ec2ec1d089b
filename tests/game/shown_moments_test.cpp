// The board's moments the game acts on: after a full repaint the dead-cube rule, after
// a shown roll the pause.
#include "game/captions.h"
#include "game/roll_pause.h"
#include "game/shown_moments.h"
#include "game_fixture.h"

namespace {

using ShownMoments = GameFixture;

TEST_F(ShownMoments, ADeadCubeStopsTheDoublePromptsOnceTheBoardIsDrawn)
{
    struct Case {
        const char* name;
        bool bot, match, playing, connected;
        int score, cube;
        bool ask;
        bool toggled;   // the picture changed and the server was told
        bool sent;
    };
    const Case cases[] = {
        {"online, cube can win the match", false, false, true, true, 3, 2, false, true, true},
        {"online, cube still alive", false, false, true, true, 3, 1, true, false, false},
        {"online, watching", false, false, false, true, 3, 2, true, false, false},
        {"playing, the connection gone", false, false, true, false, 3, 2, false, true, false},
        {"engine match", true, true, false, false, 3, 2, false, false, false},
        {"engine single game", true, false, false, false, 3, 2, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gs = GameState{};
        ui.autoRollAsks.reset();
        server.sent.clear();
        view.repaints = 0;
        server.online = server.connected = c.connected;
        showMatchLength(gs.facts, events, MatchLength::points(5));
        showScore(gs.facts, events, true, c.score);
        gs.isBot = c.bot;
        gs.isMatch = c.match;
        gs.isPlaying = c.playing;
        gs.theCubeVal = c.cube;
        gs.AskToDouble = true;
        showWholeBoard(ctx);
        EXPECT_EQ(view.repaints, 1);
        EXPECT_EQ(gs.AskToDouble, c.ask);
        EXPECT_EQ(ui.autoRollAsks, c.toggled ? std::optional<bool>(false) : std::nullopt);
        EXPECT_EQ(server.sent, c.sent ? QStringList{"toggle double "} : QStringList{});
    }
}

// The dead cube's toggle goes out only while the server may still ask before each
// roll, and once until it answers; a server that prompts "roll or double" on every
// turn with the question off gets no toggle at all.
TEST_F(ShownMoments, ADeadCubeTogglesTheServersQuestionOnlyWhenItDiffers)
{
    const struct {
        const char* name;
        std::optional<bool> serverAsks;
        bool awaited;
        bool sent;
    } cases[] = {
        {"the server has said nothing yet", std::nullopt, false, true},
        {"the server asks", true, false, true},
        {"the server asks no more", false, false, false},
        {"a toggle is still unanswered", std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gs = GameState{};
        server.sent.clear();
        server.online = server.connected = true;
        showMatchLength(gs.facts, events, MatchLength::points(3));
        showScore(gs.facts, events, true, 1);
        gs.theCubeVal = 2;
        gs.isPlaying = true;
        gs.serverAsksToDouble = c.serverAsks;
        gs.doubleToggleAwaited = c.awaited;
        // Every turn the server prompts again and the board is drawn again.
        for (int turn = 0; turn < 4; ++turn) {
            gs.AskToDouble = true;
            showWholeBoard(ctx);
            EXPECT_FALSE(gs.AskToDouble);
        }
        EXPECT_EQ(server.sent, c.sent ? QStringList{"toggle double "} : QStringList{});
        EXPECT_EQ(gs.doubleToggleAwaited, c.awaited || c.sent);
    }
}

// The answers settle it: a toggle that turned the question on (it was off already)
// is followed by one more, and then none.
TEST_F(ShownMoments, TheServersAnswersSettleTheDeadCubesToggle)
{
    server.online = server.connected = true;
    showMatchLength(gs.facts, events, MatchLength::points(3));
    showScore(gs.facts, events, true, 1);
    gs.theCubeVal = 2;
    gs.isPlaying = true;
    const std::optional<bool> answers[] = {true, false, std::nullopt, std::nullopt};
    for (const std::optional<bool>& answer : answers) {
        gs.AskToDouble = true;
        showWholeBoard(ctx);
        if (answer) {   // as the server's answer leaves it
            gs.AskToDouble = *answer;
            gs.serverAsksToDouble = answer;
            gs.doubleToggleAwaited = false;
        }
    }
    EXPECT_EQ(server.sent, (QStringList{"toggle double ", "toggle double "}));
}

TEST_F(ShownMoments, NoMatchLengthShownLeavesTheCubeAlive)
{
    server.online = server.connected = true;
    gs.isPlaying = true;
    gs.AskToDouble = true;
    gs.theCubeVal = 64;
    gs.isCrawford = 1;
    showWholeBoard(ctx);
    EXPECT_TRUE(gs.AskToDouble);
    EXPECT_TRUE(server.sent.isEmpty());
}

TEST_F(ShownMoments, TheRollIsDrawnThenPlayPausesAsItsCaseAsks)
{
    settings.prfDelay = 1.5;
    gs.isBot = true;
    showRolledDice(ctx, BoardSide::White);
    showRolledDice(ctx, BoardSide::Black);
    gs.isBot = false;
    gs.replayStepping = true;
    showRolledDice(ctx, BoardSide::White);
    EXPECT_EQ(view.dice, (std::vector<BoardSide>{BoardSide::White, BoardSide::Black, BoardSide::White}));
    EXPECT_EQ(pauses.paused, (std::vector<int>{2000, 0, 500}));
}

// Behind the server (a burst of board lines, a watched match after a lag), a roll is
// drawn and play goes on at once: the pause would only put the client further behind.
TEST_F(ShownMoments, NoPauseWhileTheServersLaterLinesWait)
{
    server.online = server.connected = true;
    gs.isWatching = true;
    server.linesWaiting = true;
    showRolledDice(ctx, BoardSide::Black);
    showRolledDice(ctx, BoardSide::White);
    EXPECT_EQ(view.dice, (std::vector<BoardSide>{BoardSide::Black, BoardSide::White}));
    EXPECT_TRUE(pauses.paused.empty());
    server.linesWaiting = false;
    showRolledDice(ctx, BoardSide::White);
    EXPECT_EQ(pauses.paused, std::vector<int>{500});
}

} // namespace

TEST(RollPauses, FollowThePaceOfEachKindOfPlay)
{
    struct Case { const char* name; RollPause p; int local; int opponent; };
    const Case cases[] = {
        {"online, playing", {true, false, false, false, false, 2.5}, 0, 500},
        {"online, watching", {true, true, false, false, false, 2.5}, 500, 500},
        {"against the engine", {false, false, true, false, false, 2.5}, 0, 3000},
        {"engine playing itself", {false, false, true, true, false, 2.5}, 0, 5500},
        {"engine playing itself, no delay", {false, false, true, true, false, 0}, 0, 2000},
        {"replay on its own", {false, false, false, false, false, 1}, 1000, 1500},
        {"replay step by step", {false, false, false, false, true, 1}, 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pauseAfterRoll(true, c.p), c.local);
        EXPECT_EQ(pauseAfterRoll(false, c.p), c.opponent);
    }
}

