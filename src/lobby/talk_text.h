#pragma once
// The texts of talk: the first word a pane looks at, and a typed text made one line
// for the server.
#include <QString>

// The first word of a talk text cut at '>', blank, CR and LF; empty when there is none.
QString firstTalkWord(const QString& text);

// The text as exactly one server line: every run of line breaks and other control
// characters becomes one blank, so a pasted "hi\r\nresign" can never become a second
// command.
QString oneLine(const QString& text);

// A talk line naming a GammonBot_ (the robot's own words) is never shown.
bool namesGammonBot(const QString& word);
