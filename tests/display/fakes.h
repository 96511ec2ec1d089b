#pragma once
#include "platform/reporter.h"
#include "shell/terminal_sink.h"

#include <QStringList>

// Records the message boxes that would be shown.
class RecordingReporter : public Reporter {
public:
    void message(const QString& text, const QString& = QString(), Icon = Icon::None) override { messages << text; }
    bool ask(const QString& text, const QString& = QString()) override
    {
        messages << text;
        return answer;
    }
    QStringList messages;
    bool answer = true;
};

class RecordingTerminal : public TerminalSink {
public:
    void showTerminal(const QString& text) override { lines << text; }
    QStringList lines;
};
