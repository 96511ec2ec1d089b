#pragma once
// A match attached to quiet services: board lines and move texts are played on its own
// state while nothing is drawn, heard or waited for; the engine knows nothing, the dice
// are seeded and the server link is open. Header only, for the fuzz targets of the
// game's readers and of the server road.
#include "base/settings.h"
#include "game/board_view.h"
#include "game/dice.h"
#include "game/engine.h"
#include "game/match.h"
#include "game/match_lines.h"
#include "support/quiet_game_ports.h"
#include "support/recording_reporter.h"

struct QuietBoardView : BoardView {
    void showMiddleGameboard() override {}
    bool refreshCheckers(Side, int) override { return false; }
    void clearDice(DiceArea) override {}
    void showDice(Side) override {}
    void showCube(int, int) override {}
};

struct QuietEngineUi : EngineUi {
    void processEvents() override {}
    void setWaitCursor(bool) override {}
    void showWinChances(const QString&, const QString&) override {}
    void showMessage(const QString&) override {}
    void playTalkingSound(const QString&) override {}
};

// The quiet services, for a match that a test attaches to views of its own.
struct QuietMatchParts {
    QuietGamePorts ports;
    QuietBoardView view;
    QuietEngineUi engineUi;
    SeededDice dice{1};
    RecordingReporter reporter;
    MatchLines lines;
    Settings settings;

    MatchParts services(BoardView& shownOn, BoardUi& labels)
    {
        return MatchParts{{lines, shownOn, labels, ports, ports, ports, ports, dice, ports, reporter},
                             settings,
                             engineUi,
                             [](QString* why) {
                                 if (why)
                                     *why = QStringLiteral("no engine here");
                                 return false;
                             }};
    }
};

struct QuietMatch : QuietMatchParts {
    Match match;

    QuietMatch()
    {
        ports.connected = true;
        match.attach(services(view, ports));
    }
    ~QuietMatch() { match.detach(); }
    QuietMatch(const QuietMatch&) = delete;
    QuietMatch& operator=(const QuietMatch&) = delete;
};
