#include "display/game_board_moments.h"
#include "game/captions.h"
#include "game/match.h"
#include "quiet_game.h"
#include "base/settings.h"
#include "support/arranged_state.h"

#include <gtest/gtest.h>

namespace {

struct RecordingPauses : QuietGame {
    void pauseMs(int ms) override { paused.push_back(ms); }
    void showAutoRollPicture(bool askBeforeRoll) override { pictures.push_back(askBeforeRoll); }
    std::vector<int> paused;
    std::vector<bool> pictures;
};

} // namespace

TEST(GameBoardMoments, DeadCubeStopsTheDoublePrompts)
{
    struct Case { const char* name; bool bot; bool match; bool playing; int score; int cube; bool ask; bool toggled; };
    const Case cases[] = {
        {"online, cube can win the match", false, false, true, 3, 2, false, true},
        {"online, cube still alive", false, false, true, 3, 1, true, false},
        {"online, watching", false, false, false, 3, 2, true, false},
        {"engine match", true, true, false, 3, 2, false, false},
        {"engine single game", true, false, false, 3, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match game;
        GameState& gs = arrangedState(game);   // arranged and checked directly
        Settings settings;
        RecordingPauses around;
        int toggles = 0;
        GameBoardMoments host(game, settings, around, around, around, [&] { ++toggles; }, [] { return false; });
        showMatchLength(gs.facts, around, MatchLength::points(5));
        showScore(gs.facts, around, true, c.score);
        gs.isBot = c.bot;
        gs.isMatch = c.match;
        gs.isPlaying = c.playing;
        gs.theCubeVal = c.cube;
        gs.AskToDouble = true;
        host.applyDeadCubeRule();
        EXPECT_EQ(gs.AskToDouble, c.ask);
        EXPECT_EQ(toggles, c.toggled ? 1 : 0);
        EXPECT_EQ(around.pictures, c.toggled ? std::vector<bool>{false} : std::vector<bool>{});
    }
}

TEST(GameBoardMoments, PausesAfterTheOpponentsRoll)
{
    Match game;
    GameState& gs = arrangedState(game);   // arranged directly
    Settings settings;
    settings.prfDelay = 1.5;
    RecordingPauses around;
    bool stepping = false;
    GameBoardMoments host(game, settings, around, around, around, {}, [&] { return stepping; });
    gs.isBot = true;
    host.rollShown(false);
    host.rollShown(true);
    stepping = true;
    gs.isBot = false;
    host.rollShown(false);
    EXPECT_EQ(around.paused, (std::vector<int>{2000, 0, 500}));
}
