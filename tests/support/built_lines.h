#pragma once
// Records the lines the game announces it built, and optionally hands each on (as the
// line dispatcher would read it) while the announcement is still being made.
#include "game/match_events.h"

#include <QObject>
#include <QStringList>
#include <functional>

struct BuiltLines {
    explicit BuiltLines(MatchEvents& events)
        : connection(followAnnouncement(events, &MatchEvents::lineBuilt, &events, [this](const QString& line) {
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
    std::function<void(const QString&)> onLine;   // what the dispatcher would do with it

private:
    QMetaObject::Connection connection;
};
