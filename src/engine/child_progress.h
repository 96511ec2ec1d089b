#pragma once
// Whether a child process that owes an answer still works on it: a working engine uses
// the processor, a stopped or hung one does not. Read from /proc/<pid>/stat.
#include <QtGlobal>
#include <chrono>

struct ChildProgress {
    char state = 0;          // 'R' running, 'S' sleeping, 'T' stopped, 'Z' ended, ...; 0 unknown
    qint64 cpuTicks = -1;    // user and system time of all its threads, in clock ticks; -1 unknown
};

// The child's state and processor time now; unknown for a process that is not there.
ChildProgress childProgress(qint64 pid);

// Watches a child from the moment it is made: the child has stalled once it has used no
// processor time for the given time. A child whose progress cannot be read never
// stalls.
class StallWatch {
public:
    using Clock = std::chrono::steady_clock;
    StallWatch(qint64 pid, std::chrono::milliseconds stall, Clock::time_point now = Clock::now());
    bool stalled(Clock::time_point now = Clock::now());

private:
    qint64 pid_;
    std::chrono::milliseconds stall_;
    qint64 ticks_;
    Clock::time_point lastProgress_;
};
