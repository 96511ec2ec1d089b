#pragma once
// A board display over a tiny test style, with recording stand-ins for its host,
// picture view and clock.
#include "display/board_display.h"
#include "fakes.h"
#include "game/game_state.h"
#include "base/settings.h"
#include "style_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

class RecordingView : public BoardPictureView {
public:
    void boardChanged(const QRect& rect, bool now) override
    {
        (now ? frames : updates).push_back(rect);
        if (now && display)
            frameImages.push_back(display->shownImage().copy());
    }
    std::vector<QRect> frames;    // shown at once: the frames of a glide
    std::vector<QRect> updates;
    const BoardDisplay* display = nullptr;   // set to keep what each frame showed
    std::vector<QImage> frameImages;
};

// Time moves only when someone waits.
class FakeClock : public FrameClock {
public:
    TimePoint now() override { return t; }
    void sleepUntil(TimePoint until) override
    {
        waits.push_back(until);
        if (until > t)
            t = until;
    }
    TimePoint t{};
    std::vector<TimePoint> waits;
};

class BoardFixture : public testing::Test {
protected:
    void SetUp() override;
    // Puts the side's checkers on their places: each entry is a point and a count; the
    // side's other records stand nowhere.
    void place(CheckerArray& side, std::initializer_list<std::pair<int, int>> stacks);
    QColor pixelAt(int point, int slot, QPoint offset = {10, 10}) const;
    QColor pixel(QPoint at) const { return QColor(display.shownImage().pixel(at)); }
    PixelPlace at(int point, int slot) const { return display.checkerPlaces().at(point, slot); }
    // The names of the sounds played, in order.
    QStringList sounds() const;

    QTemporaryDir dir;
    GameState game;
    MatchEvents events;   // what the game announces, which the display draws
    Settings settings;
    Geometry geometry;
    RecordingSoundPlayer sound;
    RecordingTerminal terminal;
    RecordingReporter reporter;
    FakeClock clock;
    RecordingView screen;
    // True when the frame showed a standing black or white checker exactly at `at`.
    bool frameShowsCheckerAt(size_t frame, QPoint at, const QColor& colour) const;
    BoardDisplay display{game, events, settings, geometry, sound, terminal, reporter, clock};
};
