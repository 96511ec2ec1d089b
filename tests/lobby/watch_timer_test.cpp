#include "lobby/watch_timer.h"
#include "game/game_state.h"
#include "lobby_test_fakes.h"
#include <gtest/gtest.h>

namespace {

class WatchTimerTest : public ::testing::Test {
protected:
    FakeServerLink server;
    GameState game;
    QString watched = QStringLiteral("bob");
    WatchTimer timer{server, game, [this] { return watched; }};
};

TEST_F(WatchTimerTest, EveryThirdTickAsksAboutTheWatchedPlayer)
{
    game.isWatching = true;
    timer.start();
    ASSERT_TRUE(timer.isRunning());
    const QStringList none;
    const QStringList one{"whois bob "};
    const QStringList two{"whois bob ", "whois bob "};
    const QStringList* afterTick[] = {&none, &none, &one, &one, &one, &two};
    for (const QStringList* expected : afterTick) {
        timer.tick();
        EXPECT_EQ(server.sent, *expected);
    }
    EXPECT_TRUE(timer.isRunning());
}

TEST_F(WatchTimerTest, TheTickAfterTheWatchEndsStopsTheTimerAndMayStillAsk)
{
    game.isWatching = true;
    timer.start();
    timer.tick();
    timer.tick();
    game.isWatching = false;
    timer.tick();
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(server.sent, QStringList{"whois bob "});
}

TEST_F(WatchTimerTest, ANewWatchKeepsTheCount)
{
    game.isWatching = true;
    timer.start();
    timer.tick();
    game.isWatching = false;
    timer.tick();
    ASSERT_FALSE(timer.isRunning());
    game.isWatching = true;
    timer.start();
    timer.tick();
    EXPECT_EQ(server.sent, QStringList{"whois bob "});
}

TEST_F(WatchTimerTest, NothingGoesOutWhileDisconnectedOrWithoutAName)
{
    game.isWatching = true;
    server.online = false;
    for (int tick = 0; tick < 3; ++tick)
        timer.tick();
    server.online = true;
    watched.clear();
    for (int tick = 0; tick < 3; ++tick)
        timer.tick();
    EXPECT_TRUE(server.sent.isEmpty());
}

TEST_F(WatchTimerTest, TicksEverySixtyFiveSeconds)
{
    EXPECT_EQ(WatchTimer::kIntervalMs, 65000);
}

} // namespace
