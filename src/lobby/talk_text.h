#pragma once
// The texts of talk: the first word a pane looks at, and the robot's names.
#include <QString>

// The first word of a talk text cut at '>', blank, CR and LF; empty when there is none.
QString firstTalkWord(const QString& text);

// A talk line naming a GammonBot_ (the robot's own words) is never shown.
bool namesGammonBot(const QString& word);
