#include "game/replay_pace.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>

namespace {

// The program's waits, recorded.
struct RecordedWaits : Pauses {
    void pauseMs(int ms) override { waits << QStringLiteral("pause %1").arg(ms); }
    void delayMs(int ms) override { waits << QStringLiteral("delay %1").arg(ms); }
    void processEvents() override { waits << QStringLiteral("events"); }
    bool ended() const override { return end; }
    QStringList waits;
    bool end = false;
};

// What a replayed line's reading waits is owed, summed, to the replay; letting events
// run still lets them run; outside a read every wait is the program's.
TEST(ReplayPace, TheWaitsOfAReadAreOwedAndEveryOtherWaitPasses)
{
    struct Case {
        const char* what;
        std::function<void(Pauses&)> read;
        int owed;
        QStringList waited;
    };
    const Case cases[] = {
        {"nothing waited", [](Pauses&) {}, 0, {}},
        {"a roll's pause and the moves' waits", [](Pauses& p) {
             p.pauseMs(2000);
             p.pauseMs(100);
             p.delayMs(100);
         }, 2200, {}},
        {"a negative wait owes nothing", [](Pauses& p) {
             p.pauseMs(-5);
             p.delayMs(300);
         }, 300, {}},
        {"events still run", [](Pauses& p) {
             p.processEvents();
             p.pauseMs(500);
         }, 500, {"events"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedWaits waits;
        ReplayPace pace(waits);
        EXPECT_EQ(pace.owedWhile([&] { c.read(pace); }), c.owed);
        EXPECT_EQ(waits.waits, c.waited);
        // After the read the waits are the program's again.
        pace.pauseMs(40);
        pace.delayMs(60);
        const QStringList after = c.waited + QStringList{"pause 40", "delay 60"};
        EXPECT_EQ(waits.waits, after);
    }
}

// A read inside a read owes its own waits to its caller, and the outer read goes on
// owing after it.
TEST(ReplayPace, ANestedReadOwesItsOwnWaits)
{
    RecordedWaits waits;
    ReplayPace pace(waits);
    int inner = -1;
    const int outer = pace.owedWhile([&] {
        pace.pauseMs(100);
        inner = pace.owedWhile([&] { pace.pauseMs(700); });
        pace.delayMs(20);
    });
    EXPECT_EQ(inner, 700);
    EXPECT_EQ(outer, 120);
    EXPECT_TRUE(waits.waits.isEmpty());
}

TEST(ReplayPace, TheProgramsEndIsTheWaitsEnd)
{
    RecordedWaits waits;
    ReplayPace pace(waits);
    EXPECT_FALSE(pace.ended());
    waits.end = true;
    EXPECT_TRUE(pace.ended());
}

} // namespace
