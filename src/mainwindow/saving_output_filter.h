#pragma once
// The last stage of the server's text lines in the running program: the output filter,
// and after each line it handled the save of an online match's log that the line ended.
// The log is saved at once, at the match's end line, so no later line, disconnect or new
// match can come between; an offline match the game has saved itself.
#include "session/output_filter.h"

class Match;
class Records;
struct SessionFlags;

class SavingOutputFilter : public TextLineFilter {
public:
    SavingOutputFilter(const OutputFilterParts& parts, SessionFlags& flags, const Match& game, Records& records);

    void processOutput(const ServerLine& line) override;
    void connectionOpened() override { filter_.connectionOpened(); }

private:
    OutputFilter filter_;
    SessionFlags& flags_;
    const Match& game_;
    Records& records_;
};
