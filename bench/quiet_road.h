#pragma once
// The road of received text with nothing behind it: a fresh line cutter and line
// dispatcher, every neighbour empty but the game given, the least work the road can do.
#include "support/quiet_match.h"
#include "support/quiet_session.h"
#include "game/match.h"
#include "game/match_lines.h"
#include "session/line_cutter.h"
#include "session/line_dispatcher.h"
#include "session/session_flags.h"
#include "base/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

// One run of the chunks through the road, until its last turn is done, in milliseconds.
inline double runRoad(const QStringList& chunks, Match& game, Nothing& nothing, SessionFlags& flags,
                      const Settings& settings)
{
    MatchLines matchLines;
    LineDispatcher dispatcher(flags, matchLines, settings, SessionPaths{},
                              DispatcherParts{nothing, nothing, nothing, nothing, nothing, nothing, game, nothing, nothing, [] {}});
    LineCutter cutter(dispatcher, nothing, nothing, nothing, nothing, flags);
    nothing.count = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QString& chunk : chunks)
        cutter.processFibsString(chunk);
    // The rest of the burst goes on in the event loop's turns.
    while (!cutter.idle())
        QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The text in chunks of so many characters, as the socket hands a burst over.
inline QStringList chunksOf(const QString& text, qsizetype chunkBytes)
{
    QStringList chunks;
    for (qsizetype at = 0; at < text.size(); at += chunkBytes)
        chunks.append(text.mid(at, chunkBytes));
    return chunks;
}

// The road's quiet neighbours and state, online, after the who queries went out.
struct QuietRoad {
    Nothing nothing;
    QuietMatch quiet;
    SessionFlags flags;
    Settings settings;
    QuietRoad()
    {
        flags.isOnline = true;
        flags.whoQueriesSent = true;
    }
    double run(const QStringList& chunks) { return runRoad(chunks, quiet.match, nothing, flags, settings); }
};
