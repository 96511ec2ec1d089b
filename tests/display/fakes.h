#pragma once
#include "support/recording_reporter.h"
#include "support/recording_sound_player.h"
#include "base/terminal_sink.h"

#include <QStringList>

class RecordingTerminal : public TerminalSink {
public:
    void showTerminal(const QString& text) override { lines << text; }
    QStringList lines;
};
