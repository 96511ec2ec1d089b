#pragma once
// Everything a ServerSession is built from, as recording fakes and in-memory stores.
#include "session_fakes.h"

#include "game/match.h"
#include "game/match_lines.h"
#include "support/memory_secret_store.h"
#include "support/memory_settings_store.h"
#include "support/recording_reporter.h"
#include "session/server_connection.h"
#include "session/server_session.h"
#include "session/session_flags.h"
#include "base/settings.h"
#include "support/arranged_state.h"

#include <QTemporaryDir>
#include <QWidget>
#include <memory>

struct SessionWorld {
    QTemporaryDir dataDir;
    QTemporaryDir programDir;
    EventLog log;
    FakeUi ui{log};
    FakeOfflineReset offline{log};
    FakeTerminal terminal{log};
    RecordingReporter reporter;
    MemorySettingsStore store;
    MemorySecretStore secrets;
    FakeRecords records{log};
    FakeWav sounds{log};
    FakeDelay delay{log};
    FakeLobby lobby{log};
    QuietMatchParts quiet;
    Match model{quiet.services()};
    GameState& game = arrangedState(model);   // arranged and checked directly
    SessionFlags flags;
    ServerConnection connection{flags};   // the road the session opens and every room sends on
    MatchLines matchLines;
    Settings settings;
    QWidget owner;   // the window the login and account dialogs belong to

    // The match shows its status line on the recording face.
    SessionWorld() { ui.followStatus(model); }

    PaneFilter paneFilter{terminal};

    // Text lines are shown in the server pane unless a test gives its own filter.
    SessionParts parts() { return parts(paneFilter); }
    SessionParts parts(TextLineFilter& filter)
    {
        return SessionParts{connection, model,    flags,      matchLines, settings,
                            SessionPaths{dataDir.path() + "/", programDir.path()},
                            ui,         offline,  owner,    lobby,      terminal,   reporter, store,
                            secrets, records,  sounds,     sounds,   delay,
                            [&filter](LoginBoxes&) { return std::make_unique<ForwardedFilter>(filter); }};
    }

private:
    // The session keeps the filter it makes: this one hands the lines to the test's.
    struct ForwardedFilter : TextLineFilter {
        explicit ForwardedFilter(TextLineFilter& to) : to_(to) {}
        void processOutput(const ServerLine& line) override { to_.processOutput(line); }
        void connectionOpened() override { to_.connectionOpened(); }
        TextLineFilter& to_;
    };
};
