#pragma once
// What the session needs of the match records when a connection ends.
class MatchRecordsSink {
public:
    virtual ~MatchRecordsSink() = default;
    // The running match's lines are kept as a dropped match with the opponent.
    virtual void saveDropped() = 0;
    // The log file being written, and a log being replayed or converted, are closed.
    virtual void closeMatchFiles() = 0;
};
