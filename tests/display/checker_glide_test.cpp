#include "board_fixture.h"

#include <cmath>

namespace {

class CheckerGlide : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        settings.prfAnimateCheckersB = true;
        settings.prfAnimateCheckersW = true;
        place(game.blackCheckers, {{13, 5}, {6, 5}});
        place(game.whiteCheckers, {{19, 5}});
        display.showMiddleGameboard();
        screen.frames.clear();
        screen.display = &display;
    }
    // Moves black checker `index` (1..15) to `point`, slot `slot`, as the model does.
    void moveBlack(int index, int point, int slot)
    {
        game.blackBeforeMove = game.blackCheckers;
        game.blackCheckers[index - 1] = {int16_t(point), int16_t(slot)};
    }
};

} // namespace

TEST_F(CheckerGlide, FramesEndExactlyAtTheDestination)
{
    moveBlack(5, 8, 1);   // the top checker of 13 to the empty 8
    const QPoint from(at(13, 5).x, at(13, 5).y), to(at(8, 1).x, at(8, 1).y);
    display.refreshCheckers(BoardSide::Black, 4);

    const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    ASSERT_EQ(screen.frames.size(), size_t(roundHalfEven(length / 2.0)));
    EXPECT_TRUE(frameShowsCheckerAt(screen.frames.size() - 1, to, fixture::kBlackChecker));
    EXPECT_FALSE(frameShowsCheckerAt(0, from, fixture::kBlackChecker));   // the first frame has moved on
    EXPECT_EQ(pixelAt(8, 1), fixture::kBlackChecker);
    EXPECT_NE(pixelAt(13, 5), fixture::kBlackChecker);
    EXPECT_EQ(pixelAt(13, 4), fixture::kBlackChecker);
    EXPECT_EQ(display.shownImage(), display.bufferImage());   // no frame stays behind
}

TEST_F(CheckerGlide, PacedByTheClockNotByCounting)
{
    settings.prfAnimDelay = 250;   // 2.5 ms per frame
    moveBlack(5, 8, 1);
    const FrameClock::TimePoint start = clock.t;
    display.refreshCheckers(BoardSide::Black, 4);
    ASSERT_EQ(clock.waits.size(), screen.frames.size());
    for (size_t i = 0; i < clock.waits.size(); ++i)
        EXPECT_EQ(clock.waits[i] - start, std::chrono::microseconds(2500) * int(i + 1));
}

TEST_F(CheckerGlide, FrameCountsByLength)
{
    struct Case { int dx; int dy; size_t frames; };
    const Case cases[] = {{1, 0, 0}, {3, 0, 2}, {5, 0, 2}, {7, 0, 4}, {0, -6, 3}, {4, 4, 2}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        display.showMiddleGameboard();   // no checker of an earlier case stays
        screen.frames.clear();
        screen.frameImages.clear();
        const QPoint from(100, 60);
        const QPoint to = from + QPoint(c.dx, c.dy);
        display.animateBlackChecker(from, to);
        EXPECT_EQ(screen.frames.size(), c.frames);
        if (!screen.frames.empty()) {
            EXPECT_TRUE(frameShowsCheckerAt(c.frames - 1, to, fixture::kBlackChecker));
        }
        EXPECT_EQ(QColor(display.shownImage().pixel(to + QPoint(10, 10))), fixture::kBlackChecker);
    }
}

TEST_F(CheckerGlide, DiagonalGlidesMoveOnePixelAcrossForEachAlong)
{
    display.animateWhiteChecker({100, 60}, {110, 70});
    ASSERT_EQ(screen.frames.size(), 5u);
    for (size_t k = 0; k < screen.frames.size(); ++k) {
        const int step = 2 * int(k + 1);
        EXPECT_TRUE(frameShowsCheckerAt(k, QPoint(100 + step, 60 + step), fixture::kWhiteChecker)) << k;
    }
}

TEST_F(CheckerGlide, NoFramesWhenTheSideIsNotAnimated)
{
    settings.prfAnimateCheckersB = false;
    moveBlack(5, 8, 1);
    display.refreshCheckers(BoardSide::Black, 4);
    EXPECT_TRUE(screen.frames.empty());
    EXPECT_TRUE(clock.waits.empty());
    EXPECT_EQ(pixelAt(8, 1), fixture::kBlackChecker);

    settings.prfAnimateCheckersW = false;
    game.whiteBeforeMove = game.whiteCheckers;
    game.whiteCheckers[4] = {20, 1};
    display.refreshCheckers(BoardSide::White, 4);
    EXPECT_TRUE(screen.frames.empty());
    EXPECT_EQ(pixelAt(20, 1), fixture::kWhiteChecker);
}

// The announced move glides; which sound it makes is the game's, so the display plays none.
TEST_F(CheckerGlide, AnAnnouncedBearOffLandsAsATrayCheckerWithoutASoundOfItsOwn)
{
    settings.prfSMove = true;
    moveBlack(10, place::BlackTray, 1);
    emit events.checkerMoved(BoardSide::Black, 9);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(screen.frames.empty());
    EXPECT_EQ(pixelAt(place::BlackTray, 1, {10, 3}), fixture::kBlackTray);
}

TEST_F(CheckerGlide, RefreshWithoutAChangeGlidesNothing)
{
    game.blackBeforeMove = game.blackCheckers;
    display.refreshCheckers(BoardSide::Black, 2);
    EXPECT_TRUE(screen.frames.empty());
    EXPECT_EQ(pixelAt(13, 3), fixture::kBlackChecker);
}

TEST_F(CheckerGlide, HitCheckerLeavesItsHitterStanding)
{
    // White's lone checker on 19 has been hit by black: the model put black there
    // first, then moved the white one to its bar. The white refresh erases 19's slot 1
    // and must put the hitter back.
    place(game.whiteCheckers, {{19, 1}});
    display.showMiddleGameboard();
    moveBlack(1, 19, 1);   // stands on white's old place
    display.refreshCheckers(BoardSide::Black, 0);
    game.whiteBeforeMove = game.whiteCheckers;
    game.whiteCheckers[0] = {place::WhiteBar, 1};
    display.refreshCheckers(BoardSide::White, 0);
    EXPECT_EQ(pixelAt(19, 1), fixture::kBlackChecker);
    EXPECT_EQ(pixelAt(place::WhiteBar, 1), fixture::kWhiteChecker);
}

TEST_F(CheckerGlide, RefusesACheckerNumberOutOfRange)
{
    display.refreshCheckers(BoardSide::White, 15);
    EXPECT_EQ(terminal.lines, QStringList{"Error in RefreshWhiteCheckers  no checker 16"});
}

TEST_F(CheckerGlide, CalibrationMakesAGlideAcrossTheBoardTakeHalfASecond)
{
    settings.prfAnimDelay = 0;
    display.initAnimDelay();
    EXPECT_TRUE(settings.isAnimInit);
    // Points 12 and 1 lie 262 pixels apart: 131 frames of 3.82 ms.
    EXPECT_EQ(settings.prfAnimDelay, 382);
    EXPECT_EQ(settings.prfScrollVal, 1000 - 382);

    const FrameClock::TimePoint start = clock.t;
    display.animateBlackChecker({at(12, 1).x, at(12, 1).y}, {at(1, 1).x, at(1, 1).y});
    const double seconds = std::chrono::duration<double>(clock.t - start).count();
    EXPECT_NEAR(seconds, 0.5, 0.01);
}
