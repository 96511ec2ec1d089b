#pragma once
// The game's play and the drawn board on a shown board widget, everything around them
// silent (the display tests' quiet game): what the board benchmarks drive with board
// lines and moves. Command lines read "[style] [count]"; the program folder is found as
// the program finds it (BRENVOKE_PROGRAM_DIR, else the build tree's data folder).
#include "../tests/display/quiet_game.h"
#include "display/board_display.h"
#include "display/board_widget.h"
#include "display/frame_clock.h"
#include "game/dice.h"
#include "game/match_play.h"
#include "platform/program_folder.h"
#include "support/recording_reporter.h"
#include "support/recording_sound_player.h"
#include "base/settings.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Call before the QApplication is made: no screen is needed unless one is asked for.
inline void preferOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline QString styleArgument(int argc, char** argv)
{
    return argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("default");
}

inline int countArgument(int argc, char** argv, int fallback)
{
    return argc > 2 ? std::max(1, std::atoi(argv[2])) : fallback;
}

struct BoardRig {
    // The server pane shows the game's refusals.
    BoardRig() { quiet.showLinesOf(events); }

    // Loads the style and its geometry and shows the board; false, with the reason on
    // stderr, when the style cannot be loaded.
    bool load(const QString& style)
    {
        if (!display.loadStyle(programFolder(), style, 1280)) {
            std::fprintf(stderr, "%s\n(program folder %s)\n", qPrintable(reporter.texts().join(u'\n')),
                         qPrintable(programFolder()));
            return false;
        }
        display.readFromDisk(QStringLiteral("data.txt"), programFolder(), userData.path() + u'/');
        board = std::make_unique<BoardWidget>(display);
        board->show();
        return true;
    }

    GameState gs;
    Settings settings;
    Geometry geometry;
    MatchLines matchLines;
    QuietGame quiet;
    RecordingSoundPlayer sound;
    RecordingReporter reporter;
    SteadyFrameClock clock;
    SeededDice dice{1};
    MatchEvents events;
    BoardDisplay display{gs, events, settings, geometry, sound, quiet, reporter, clock};
    QTemporaryDir userData;
    BlinkTimer blink;
    PlayParts ctx{{matchLines, quiet, quiet, quiet, quiet, dice, reporter}, gs, settings, quiet, events, blink};
    MatchPlay game{ctx};
    std::unique_ptr<BoardWidget> board;   // made once the style gives the board's size
};
