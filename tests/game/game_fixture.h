#pragma once
// Fakes for every service the game play uses, views that record what it announces,
// and a fixture that wires them.
#include "game/captions.h"
#include "game/match_play.h"
#include "support/built_lines.h"
#include "support/game_views.h"
#include <QStringList>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// A scripted move answer as the engine gives one: the text as scripted, and the play it
// names typed in the mover's steps, from the numbering the query asks the text in
// ("12-18 19-20", "bar-20 3-off"; a pair that is no "from-to" ends the play).
inline EngineMove scriptedMove(const QString& text, bool localNumbering)
{
    EngineMove m{text, 0};
    const auto step = [localNumbering](const QString& end, QLatin1StringView word, int wordStep) {
        if (end == word)
            return wordStep;
        bool ok = false;
        const int n = end.toInt(&ok);
        return !ok ? movestep::EndOfList : localNumbering ? n - 1 : 24 - n;
    };
    for (const QString& pair : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList ends = pair.split(u'-');
        if (ends.size() != 2 || m.play.count == int(m.play.steps.size()))
            break;
        m.play.steps[std::size_t(m.play.count++)] = {step(ends[0], QLatin1StringView("bar"), movestep::Bar),
                                                      step(ends[1], QLatin1StringView("off"), movestep::Off)};
    }
    return m;
}

class FakeEngine : public Engine {
public:
    LegalMoves legalMoveCount(const EngineBoard&, int side, int, int) override
    {
        countSides.push_back(side);
        return legal;
    }
    QString cubeDecision(const EngineQuery&) override { return answer("cube"); }
    EngineMove bestMove(const EngineQuery& q) override
    {
        if (move) {
            queries.push_back(QStringLiteral("move"));
            return *std::exchange(move, std::nullopt);
        }
        return scriptedMove(answer("move"), q.localNumbering);
    }
    QString resignDecision(const EngineQuery&) override { return answer("resign"); }
    // Answered "accept" or "reject" from the scripted answers; any other answer is none.
    std::optional<bool> acceptsResignation(const EngineQuery& q, const QString& offered) override
    {
        resignQueries.push_back(q);
        const QString a = answer(("resignation " + offered.trimmed()).toLatin1().constData());
        if (a == "accept" || a == "reject")
            return a == "accept";
        return std::nullopt;
    }
    void winningChance(const EngineQuery& q) override
    {
        chanceQueries.push_back(q);
        answer("gwc");
    }
    void luck(const EngineQuery&) override { answer(""); }

    LegalMoves legal{2, 0};
    std::deque<QString> answers;
    // The next move answer as given, text and play apart, before the scripted answers.
    std::optional<EngineMove> move;
    QStringList queries;
    std::vector<int> countSides;
    std::vector<EngineQuery> chanceQueries;
    std::vector<EngineQuery> resignQueries;
    // What happens while a question is asked, before its answer (the player's input).
    std::function<void(const QString& asked)> whileAsked;

private:
    // Records what was asked; the next answer, or none.
    QString answer(const char* asked)
    {
        queries.push_back(QString::fromLatin1(asked));
        if (whileAsked)
            whileAsked(QString::fromLatin1(asked));
        if (answers.empty())
            return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

class FakeServer : public ServerLink {
public:
    bool isOnline() const override { return online; }
    bool isConnected() const override { return connected; }
    bool isReady() const override { return ready; }
    bool laterLinesWaiting() const override { return linesWaiting; }
    bool sendLine(const QString& t) override
    {
        if (!sendWorks)
            return false;
        sent << t;
        return true;
    }
    bool sendLineUnchecked(const QString& t) override { return sendLine(t); }
    void toggleReady() override
    {
        if (!readyAwaited)
            sendLine("toggle ready ");
        readyAwaited = true;
    }
    bool readyAwaited = false;
    bool online = false;
    bool connected = false;
    bool ready = false;
    bool sendWorks = true;
    bool linesWaiting = false;
    QStringList sent;
};

class FakeSound : public SoundEffects {
public:
    void playWav(const QString& n) override { played << n; }
    QStringList played;
};

class FakePauses : public Pauses {
public:
    void pauseMs(int ms) override
    {
        paused.push_back(ms);
        if (inside)
            inside();
    }
    void delayMs(int ms) override
    {
        delayed.push_back(ms);
        if (inside)
            inside();
    }
    void processEvents() override {}
    bool ended() const override { return programEnded; }
    std::vector<int> paused;
    std::vector<int> delayed;
    std::function<void()> inside;   // what happens inside a wait (a test may end the program)
    bool programEnded = false;
};

class FakeOffline : public OfflineGame {
public:
    void showStartBoard() override { calls << "start"; }
    void checkOfflineGameEnd(const QString& t) override
    {
        calls << "end:" + t;
        if (onGameEnd)
            onGameEnd(t);
    }
    std::function<void(const QString&)> onGameEnd;
    void localSidePassesDouble() override { calls << "pass"; }
    void engineRefusesDouble() override { calls << "refused"; }
    QStringList calls;
};

class FakeReporter : public Reporter {
public:
    void message(const QString& t, const QString&, Icon) override { messages << t; }
    bool ask(const QString& t, const QString& title) override
    {
        asked << t + " | " + title;
        return answer;
    }
    // Recorded as the text, the title and the choices; answered with choice, or with
    // none when answer is false.
    int choose(const QString& t, const QString& title, const QStringList& choices) override
    {
        asked << t + " | " + title + " | " + choices.join(',');
        return answer ? choice : -1;
    }
    bool answer = true;
    int choice = 0;
    QStringList messages;
    QStringList asked;
};

class GameFixture : public ::testing::Test {
protected:
    GameState gs;
    Settings settings;
    MatchLines lines;
    MatchEvents events;
    RecordedBoard view{events};
    RecordedLabels ui{events, gs};
    RecordedPane terminal{events};
    FakeEngine engine;
    FakeServer server;
    BuiltLines feed{events};
    FakeSound sound;
    FakePauses pauses;
    SeededDice dice{12345};
    FakeOffline offline;
    FakeReporter reporter;
    BlinkTimer blink;
    PlayParts ctx{{lines, engine, server, sound, pauses, dice, reporter}, gs, settings, offline, events, blink};
    MatchPlay game{ctx};

    void goOnline(const QString& me = QStringLiteral("You"))
    {
        server.online = true;
        server.connected = true;
        gs.facts.player1 = me;
    }
};

// A start position board line with the given dice (fields 34..37).
inline QString startLine(const QString& p1, const QString& p2, int d1, int d2, int d3, int d4,
                         int orientation = 25, int score1 = 0, int score2 = 0, int length = 5)
{
    // Black 2 on 24, 5 on 13, 3 on 8, 5 on 6; white the mirror. The mirrored
    // numbering with its swapped signs writes the start position alike.
    const QString points = QStringLiteral("-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2");
    return QStringLiteral("board:%1:%2:%3:%4:%5:0:%6:0:1:%7:%8:%9:%10:1:1:1:0:1:-1:0:%11:0:0:0:0:2:1:0:0")
        .arg(p1, p2)
        .arg(length)
        .arg(score1)
        .arg(score2)
        .arg(points)
        .arg(d1)
        .arg(d2)
        .arg(d3)
        .arg(d4)
        .arg(orientation);
}
