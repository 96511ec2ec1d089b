#include "game/offline_steps.h"
#include "game_fixture.h"
#include <functional>

namespace {

// Each step the play asks for reaches the offline match that follows the steps, as it
// was asked and once; with none following, asking does nothing.
TEST(OfflineSteps, EachAskedStepReachesTheMatchThatFollows)
{
    struct Case {
        const char* what;
        std::function<void(OfflineGame&)> ask;
        QStringList calls;
    };
    const Case cases[] = {
        {"the next game's board", [](OfflineGame& g) { g.showStartBoard(); }, {"start"}},
        {"a game's end, with the resignation", [](OfflineGame& g) { g.checkOfflineGameEnd(QStringLiteral("resign g ")); },
         {"end:resign g "}},
        {"a game's end by the pips", [](OfflineGame& g) { g.checkOfflineGameEnd(QString()); }, {"end:"}},
        {"the local side passes", [](OfflineGame& g) { g.localSidePassesDouble(); }, {"pass"}},
        {"the engine refuses", [](OfflineGame& g) { g.engineRefusesDouble(); }, {"refused"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfflineSteps steps;
        FakeOffline match;
        c.ask(steps);
        EXPECT_TRUE(match.calls.isEmpty());
        followOfflineSteps(steps, match);
        c.ask(steps);
        EXPECT_EQ(match.calls, c.calls);
    }
}

// A step asked while the match takes another (a game's end that starts the next board)
// reaches it inside the first, in the order asked.
TEST(OfflineSteps, AStepAskedInsideAnotherReachesTheMatchAtOnce)
{
    OfflineSteps steps;
    FakeOffline match;
    match.onGameEnd = [&](const QString&) { steps.showStartBoard(); };
    followOfflineSteps(steps, match);
    steps.checkOfflineGameEnd(QString());
    EXPECT_EQ(match.calls, (QStringList{"end:", "start"}));
}

} // namespace
