#pragma once
#include "support/recording_reporter.h"
#include "support/recording_sound_player.h"
#include "base/server_pane_ui.h"

#include <QStringList>

class RecordingTerminal : public ServerPaneUi {
public:
    void showTerminal(const QString& text) override { lines << text; }
    QStringList lines;
};
