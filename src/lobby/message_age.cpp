#include "lobby/message_age.h"

QString formatMessageAge(qint64 sentAtUtc, qint64 nowUtc)
{
    if (sentAtUtc >= nowUtc)
        return QString();
    const qint64 d = nowUtc - sentAtUtc;
    struct Unit {
        qint64 seconds;
        qint64 below;
        const char* text;
    };
    constexpr Unit units[] = {{60, 60, " minutes ago "}, {3600, 24, " hours ago "}, {86400, 30, " days ago "}};
    for (const Unit& unit : units) {
        if (d / unit.seconds < unit.below)
            return QString::number(d / unit.seconds) + QLatin1String(unit.text);
    }
    return QString();
}
