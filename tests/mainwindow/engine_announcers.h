#pragma once
// The engine's announcements as the program makes them, for the window's labels to
// follow: its notices (the restart notice kept in a recording server pane) and its
// winning chances. The talking sounds are not heard.
#include "base/server_pane_ui.h"
#include "mainwindow/engine_notices.h"
#include "mainwindow/platform_ports.h"
#include "support/recording_reporter.h"
#include <QStringList>

struct EngineAnnouncers {
    struct Pane : ServerPaneUi {
        void showTerminal(const QString& text) override { lines << text; }
        QStringList lines;
    };
    struct SilentTalk : WavPlayer {
        void playAndWait(const QString&) override {}
    };

    Pane pane;
    EngineNotices notices{pane};
    RecordingReporter reporter;
    SilentTalk talk;
    WindowEngineUi engine{reporter, talk};
};
