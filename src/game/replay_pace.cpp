#include "game/replay_pace.h"
#include <QScopedValueRollback>
#include <algorithm>

int ReplayPace::owedWhile(const std::function<void()>& read)
{
    QScopedValueRollback<bool> owing(owing_, true);
    QScopedValueRollback<int> owed(owed_, 0);
    read();
    return owed_;
}

void ReplayPace::pauseMs(int ms)
{
    if (owing_)
        owed_ += std::max(ms, 0);
    else
        waits_.pauseMs(ms);
}

void ReplayPace::delayMs(int ms)
{
    if (owing_)
        owed_ += std::max(ms, 0);
    else
        waits_.delayMs(ms);
}
