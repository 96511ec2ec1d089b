#pragma once
// The services of the game play that a test or benchmark leaves out: silent ports, no
// engine, a server that is closed unless a test opens it. The labels keep the texts
// shown in them, the server pane its lines. Header only, so the benchmarks share it.
#include "game/board_ui.h"
#include "game/engine.h"
#include "game/game_ports.h"
#include "base/server_pane_ui.h"

#include <QStringList>
#include <array>

struct QuietGamePorts : BoardUi, Engine, ServerLink, SoundEffects, Pauses, OfflineGame, ServerPaneUi {
    void setText(Label label, const QString& text) override { labels[std::size_t(label)] = text; }
    QString text(Label label) const { return labels[std::size_t(label)]; }
    void setEnabled(Control, bool) override {}
    void showAutoRollPicture(bool) override {}
    void hidePlayerList() override {}
    void setStatusBlink(bool) override {}
    LegalMoves legalMoveCount(const EngineBoard&, int, int, int) override { return {2, 0}; }
    QString cubeDecision(const EngineQuery&) override { return {}; }
    EngineMove bestMove(const EngineQuery&) override { return {}; }
    QString resignDecision(const EngineQuery&) override { return {}; }
    void winningChance(const EngineQuery&) override {}
    void luck(const EngineQuery&) override {}
    bool isOnline() const override { return connected; }
    bool isConnected() const override { return connected; }
    bool isReady() const override { return false; }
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
    std::array<QString, 8> labels;
    QStringList terminal;
    bool connected = false;   // a test may open the server
    QStringList sent;
};
