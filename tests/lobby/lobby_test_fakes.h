#pragma once
// Small recording stand-ins for what the invitation windows act on.
#include "base/records.h"
#include "base/server_link.h"
#include "game/match.h"
#include "lobby/invite_window.h"
#include "support/built_lines.h"
#include <functional>
#include "base/server_link.h"
#include "base/settings.h"
#include "base/server_pane_ui.h"
#include "support/arranged_state.h"
#include "support/quiet_match.h"
#include <QStringList>
#include <QWidget>

struct FakeServer : ServerLink {
    bool online = false;
    bool connected = false;
    QStringList sent;
    bool isOnline() const override { return online; }
    bool isConnected() const override { return connected; }
    bool isReady() const override { return false; }
    bool laterLinesWaiting() const override { return false; }
    bool sendLine(const QString& text) override
    {
        sent.append(text);
        return true;
    }
    bool sendLineUnchecked(const QString& text) override { return sendLine(text); }
    void toggleReady() override { sendLine(QStringLiteral("toggle ready ")); }
};

// Records what was asked of the match records into the server's line log, so a test
// sees what came before which line.
struct FakeRecords : Records {
    QStringList* log = nullptr;
    void saveAuto() override {}
    void saveDropped() override {}
    void loadDropped(const QString& playerName) override { log->append(QStringLiteral("(load dropped ") + playerName + u')'); }
};

// The line the engine's match announces first when a new match starts.
inline const QString kEngineGameStarts = QStringLiteral("Starting a new game with GnuBG.");

// The game's door, recording the lines it announces and each start of the engine's
// match among them: the lines before it and the state the start found.
struct StartRecordingMatch : private QuietMatchParts, Match {
    StartRecordingMatch() : Match(services())
    {
        feed.onLine = [this](const QString& line) {
            if (line != kEngineGameStarts)
                return;
            ++starts;
            linesAtStart = feed.lines.mid(0, feed.lines.size() - 1);
            atStart = state();
            if (whilePlaying)
                whilePlaying();
        };
    }
    BuiltLines feed{events()};    // every line the game announced
    int starts = 0;
    QStringList linesAtStart;     // the lines before the last start
    GameState atStart;            // the state the last start found
    std::function<void()> whilePlaying;   // what happens while the match plays
};

// Everything an invitation window needs, with the program folder given.
struct InviteFixture {
    FakeServer server;
    StartRecordingMatch model;
    StartRecordingMatch& offline = model;
    BuiltLines& feed = model.feed;
    GameState& game = arrangedState(model);   // arranged and checked directly
    Settings settings;
    QString programFolder;
    FakeRecords records;
    int readyMarks = 0;
    QStringList autoInvites;      // "name|length"
    QWidget owner;                // the window the invitation windows belong to
    qint64 nowMs = 0;             // the invitation window's steady clock

    InviteFixture() { records.log = &server.sent; }
    InviteParts doors()
    {
        return {server, model, settings, programFolder, &records, [this] { ++readyMarks; },
                [this](const QString& name, const QString& length) { autoInvites.append(name + u'|' + length); },
                [this] { return nowMs; }};
    }
    InviteParts doorsWithProgramFolder(const QString& folder)
    {
        programFolder = folder;
        return doors();
    }
};

// The server road as the player list sends on it: every line recorded.
struct FakeServerLink : ServerLink {
    bool online = true;
    QStringList sent;
    bool isOnline() const override { return online; }
    bool isConnected() const override { return online; }
    bool isReady() const override { return false; }
    bool laterLinesWaiting() const override { return false; }
    bool sendLine(const QString& text) override
    {
        if (!online)
            return false;
        sent.append(text);
        return true;
    }
    bool sendLineUnchecked(const QString& text) override { return sendLine(text); }
    void toggleReady() override { sendLine(QStringLiteral("toggle ready ")); }
};

struct FakeTerminal : ServerPaneUi {
    QStringList lines;
    void showTerminal(const QString& text) override { lines.append(text); }
};
