#pragma once
#include "platform/recording_reporter.h"
#include "platform/recording_sound_player.h"
#include "shell/terminal_sink.h"

#include <QStringList>

class RecordingTerminal : public TerminalSink {
public:
    void showTerminal(const QString& text) override { lines << text; }
    QStringList lines;
};
