#pragma once
// The services of the game play that a test or benchmark leaves out: silent ports, no
// engine, a server that is closed unless a test opens it. The server pane keeps its
// lines, the game's among them once it shows the lines of a game's events. Header only,
// so the benchmarks share it.
#include "game/engine.h"
#include "game/game_ports.h"
#include "game/match_events.h"
#include "base/server_pane_ui.h"

#include <QObject>
#include <QStringList>

struct QuietGamePorts : Engine, ServerLink, SoundEffects, Pauses, OfflineGame, ServerPaneUi {
    LegalMoves legalMoveCount(const EngineBoard&, int, int, int) override { return {2, 0}; }
    QString cubeDecision(const EngineQuery&) override { return {}; }
    EngineMove bestMove(const EngineQuery&) override { return {}; }
    QString resignDecision(const EngineQuery&) override { return {}; }
    std::optional<bool> acceptsResignation(const EngineQuery&, const QString&) override { return std::nullopt; }
    void winningChance(const EngineQuery&) override {}
    void luck(const EngineQuery&) override {}
    bool isOnline() const override { return connected; }
    bool isConnected() const override { return connected; }
    bool isReady() const override { return false; }
    bool laterLinesWaiting() const override { return false; }
    bool sendLine(const QString& line) override
    {
        if (connected)
            sent << line;
        return connected;
    }
    bool sendLineUnchecked(const QString& line) override { return sendLine(line); }
    void toggleReady() override {}
    void playWav(const QString&) override {}
    void pauseMs(int) override {}
    void delayMs(int) override {}
    void processEvents() override {}
    bool ended() const override { return false; }
    void showStartBoard() override {}
    void checkOfflineGameEnd(const QString&) override {}
    void localSidePassesDouble() override {}
    void engineRefusesDouble() override {}
    void showTerminal(const QString& text) override { terminal << text; }
    // The pane shows the lines the game announces for it, as long as this lives.
    void showLinesOf(const MatchEvents& events)
    {
        followAnnouncement(events, &MatchEvents::serverPaneLine, &receiver_,
                           [this](const QString& line) { showTerminal(line); });
    }
    QStringList terminal;
    bool connected = false;   // a test may open the server
    QStringList sent;

private:
    QObject receiver_;
};
