#pragma once
// Records what the player commands ask of the talk panes.
#include "lobby/talk_commands.h"
#include <QStringList>

struct RecordingTalk : TalkCommands {
    QStringList calls;
    void openChat(const QString& partner) override { calls.append(QStringLiteral("chat ") + partner); }
    void putCommandInTypingBox(const QString& text) override { calls.append(QStringLiteral("type ") + text); }
};
