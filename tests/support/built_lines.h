#pragma once
// Records the text lines offline play announces it wrote, and optionally hands each on
// (as the session would log it) while the announcement is still being made.
#include "game/match_events.h"

#include <QObject>
#include <QStringList>
#include <functional>

struct BuiltLines {
    explicit BuiltLines(MatchEvents& events)
        : connection(followAnnouncement(events, &MatchEvents::lineWritten, &events, [this](const QString& line) {
              lines << line;
              if (onLine)
                  onLine(line);
          }))
    {
    }
    ~BuiltLines() { QObject::disconnect(connection); }
    BuiltLines(const BuiltLines&) = delete;
    BuiltLines& operator=(const BuiltLines&) = delete;

    QStringList lines;
    std::function<void(const QString&)> onLine;   // what the session would do with it

private:
    QMetaObject::Connection connection;
};
