#pragma once
// The texts of talk: what a talk line shows, the word its style is chosen by, the first
// word of a watcher's notice, and the robot's names.
#include "session/server_messages.h"
#include <QString>

// The text a pane or chat window shows for the line: its speaker and the words, joined
// by the label of its kind ("bob shouts:  hi", "You kibitz:  hi", "bob:  hi",
// " message saved:  bob"). A stored message starts with its age ("5 minutes ago ",
// empty for a time not in the past); a watcher's notice is its line.
QString talkText(const TalkLine& talk, const QString& age);

// The word the line's style is chosen by: the speaker ("You" for the user's own), the
// speaker and a colon in a private line, "message" for a delivered or saved message,
// the age's number of a stored message (the speaker when it has no age), the first
// word of a watcher's notice.
QString talkStyleWord(const TalkLine& talk, const QString& age);

// The first word of a talk text cut at '>', blank, CR and LF; empty when there is none.
QString firstTalkWord(const QString& text);

// A talk line naming a GammonBot_ (the robot's own words) is never shown.
bool namesGammonBot(const QString& word);
