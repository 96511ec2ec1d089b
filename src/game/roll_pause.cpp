/*
 * Turns the play mode flags and the delay setting into the milliseconds that play waits after a
 * roll is shown.
 */
#include "game/roll_pause.h"
#include <cmath>

int pauseAfterRoll(bool localSide, const RollPause& p)
{
    // The default rounding mode goes to even.
    const int delay = static_cast<int>(std::nearbyint(p.delaySeconds * 1000));
    int ms = 0;
    if (localSide) {
        if (!p.online && !p.replayStep && !p.playingEngine)
            ms += delay;
        if (p.watching)
            ms += 500;
        return ms;
    }
    if (!p.online && (!p.replayStep || p.playingEngine))
        ms += delay;
    // With self-play and a zero delay, the wait is 1500 plus the closing 500, so 2000.
    if (p.selfPlay)
        ms += p.delaySeconds > 0 ? delay : 1500;
    return ms + 500;
}
