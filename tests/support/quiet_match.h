#pragma once
// A match over quiet services: board lines and move texts are played on its own
// state while nothing is drawn, heard or waited for; the engine knows nothing, the dice
// are seeded and the server link is open. Header only, for the fuzz targets of the
// game's readers and of the server road.
#include "base/settings.h"
#include "game/dice.h"
#include "game/engine.h"
#include "game/match.h"
#include "game/match_lines.h"
#include "support/quiet_game_ports.h"
#include "support/recording_reporter.h"

// The quiet services, for a match that a test follows with views of its own.
struct QuietMatchParts {
    QuietGamePorts ports;
    SeededDice dice{1};
    RecordingReporter reporter;
    MatchLines lines;
    Settings settings;

    MatchParts services()
    {
        return MatchParts{{lines, ports, ports, ports, ports, dice, reporter},
                          settings,
                          [](QString* why) {
                              if (why)
                                  *why = QStringLiteral("no engine here");
                              return false;
                          }};
    }
};

struct QuietMatch : QuietMatchParts {
    Match match{services()};

    QuietMatch()
    {
        ports.connected = true;
        ports.showLinesOf(match.events());
    }
    QuietMatch(const QuietMatch&) = delete;
    QuietMatch& operator=(const QuietMatch&) = delete;
};
