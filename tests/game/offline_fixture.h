#pragma once
// Stand-ins the offline match tests share: dice in a fixed order, the offline game
// calls forwarded to the real offline match, and the engine's labels and messages.
#include "game/engine.h"
#include "game/offline_match.h"
#include <QStringList>
#include <deque>

// Dice in the given order, then 2, 3, 4, ... round the faces.
class ScriptedDice : public DiceSource {
public:
    std::deque<int> next;
    int roll() override
    {
        if (next.empty())
            return ++after % 6 + 1;
        const int d = next.front();
        next.pop_front();
        return d;
    }
    int after = 0;
};

// The game's calls of the offline match, to the match built after the game.
class ForwardToOffline : public OfflineGame {
public:
    OfflineMatch* to = nullptr;
    void showStartBoard() override { to->showStartBoard(); }
    void checkOfflineGameEnd(const QString& t) override { to->checkOfflineGameEnd(t); }
    void localSidePassesDouble() override { to->localSidePassesDouble(); }
    void engineRefusesDouble() override { to->engineRefusesDouble(); }
};

class RecordingEngineUi : public EngineUi {
public:
    void processEvents() override {}
    void setWaitCursor(bool) override {}
    void showWinChances(const QString& l, const QString& e) override { shown = l + " " + e; }
    void showMessage(const QString& t) override { messages << t; }
    void playTalkingSound(const QString&) override {}
    QString shown;
    QStringList messages;
};
