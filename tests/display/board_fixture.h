#pragma once
// A board display over a tiny test style, with recording stand-ins for its host,
// screens and clock.
#include "display/board_display.h"
#include "fakes.h"
#include "game/game_state.h"
#include "shell/settings.h"
#include "style_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

class RecordingHost : public BoardHost {
public:
    void playSound(const QString& name) override { sounds << name; }
    void applyDeadCubeRule() override { ++deadCubeChecks; }
    void diceShown(bool localSide) override { dice.push_back(localSide); }
    QStringList sounds;
    int deadCubeChecks = 0;
    std::vector<bool> dice;
};

class RecordingScreen : public BoardScreen {
public:
    void boardChanged(const QRect& rect, bool now) override { (now ? frames : updates).push_back(rect); }
    std::vector<QRect> frames;    // shown at once: the frames of a glide
    std::vector<QRect> updates;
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
    // Puts the side's checkers on their places: each entry is a point and a count.
    void place(CheckerArray& side, std::initializer_list<std::pair<int, int>> stacks);
    QColor pixelAt(int point, int slot, QPoint offset = {10, 10}) const;
    QColor pixel(QPoint at) const { return QColor(display.shownImage().pixel(at)); }
    PixelPlace at(int point, int slot) const { return display.checkerPlace(point, slot); }

    QTemporaryDir dir;
    GameState game;
    Settings settings;
    Geometry geometry;
    RecordingHost host;
    RecordingTerminal terminal;
    RecordingReporter reporter;
    FakeClock clock;
    RecordingScreen screen;
    BoardDisplay display{game, settings, geometry, host, terminal, reporter, clock};
};
