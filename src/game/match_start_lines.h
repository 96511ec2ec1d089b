#pragma once
// The server's lines that start a match of the user, as the dispatcher recognises them,
// the match log keeps them and offline play and the .mat reader write them.
#include "game/side_names.h"
#include <QString>
#include <QStringView>

namespace matchstart {
inline constexpr QStringView nowPlaying = u" are now playing ";
inline constexpr QStringView joinedYouFor = u" has joined you for a ";
inline constexpr QStringView playerPrefix = u"** Player ";
inline constexpr QStringView pointMatch = u" point match.";
inline constexpr QStringView runningMatchLoaded = u"Your running match was loaded.";
// An offline match begun at a position of a file: its first game was not played from
// the start, so a match file gives only that game's result.
inline constexpr QStringView fromPosition = u"Starting a game from a saved position.";

// "** Player <name> has joined you for a <length> point match."
inline QString joinedLine(const QString& name, int length)
{
    QString line = playerPrefix.toString();
    line += name;
    line += joinedYouFor;
    line += QString::number(length);
    line += pointMatch;
    return line;
}
} // namespace matchstart
