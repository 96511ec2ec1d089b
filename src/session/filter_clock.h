#pragma once
#include "session/filter_seams.h"

// The pause of the output filter for the running program: waits in a local event
// loop, so the window keeps painting and answering; lines that arrive meanwhile are
// queued by the filter.
class EventLoopClock : public FilterClock {
public:
    void pause(int milliseconds) override;
};
