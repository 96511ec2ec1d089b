#include "engine/child_progress.h"
#include <QByteArray>
#include <QFile>
#include <QList>

ChildProgress childProgress(qint64 pid)
{
    ChildProgress p;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return p;
    // "pid (name) state ppid ... utime stime ...": the name may hold blanks and
    // brackets, so the fields are counted from its last closing bracket.
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0)
        return p;
    const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
    // fields[0] is the state (the third field of the line), utime and stime the 14th and 15th.
    constexpr int utime = 14 - 3, stime = 15 - 3;
    if (fields.size() <= stime || fields[0].size() != 1)
        return p;
    bool userOk = false, systemOk = false;
    const qint64 user = fields[utime].toLongLong(&userOk);
    const qint64 system = fields[stime].toLongLong(&systemOk);
    p.state = fields[0][0];
    if (userOk && systemOk)
        p.cpuTicks = user + system;
    return p;
}

StallWatch::StallWatch(qint64 pid, std::chrono::milliseconds stall, Clock::time_point now)
    : pid_(pid), stall_(stall), ticks_(childProgress(pid).cpuTicks), lastProgress_(now)
{
}

bool StallWatch::stalled(Clock::time_point now)
{
    const qint64 ticks = childProgress(pid_).cpuTicks;
    if (ticks < 0)
        return false;
    if (ticks != ticks_) {
        ticks_ = ticks;
        lastProgress_ = now;
        return false;
    }
    return now - lastProgress_ >= stall_;
}
