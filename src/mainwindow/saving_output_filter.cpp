#include "mainwindow/saving_output_filter.h"
#include "base/records.h"
#include "game/match.h"
#include "session/session_flags.h"
#include <utility>

SavingOutputFilter::SavingOutputFilter(const OutputFilterParts& parts, SessionFlags& flags, const Match& game,
                                       Records& records)
    : filter_(parts), flags_(flags), game_(game), records_(records)
{
}

void SavingOutputFilter::processOutput(const ServerLine& line)
{
    filter_.processOutput(line);
    // The filter marks a finished match whose log is to be saved.
    if (std::exchange(flags_.saveAutoFlag, false) && !game_.state().isBot)
        records_.saveAuto();
}
