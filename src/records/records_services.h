#pragma once
// What the main window asks of the match records subsystem. Until that subsystem is
// built, NullRecordsServices stands in and does nothing: in particular it saves no
// dropped match.
class RecordsServices {
public:
    virtual ~RecordsServices() = default;
    // Saves the running match's lines as a dropped match, to be resumed later.
    virtual void saveDropped() = 0;
    // Closes the match log being written, when one is open.
    virtual void closeLogOutFile() = 0;
    // Closes the log being replayed, when one is open.
    virtual void closeReplayLog() = 0;
    // Forgets the board index of the replayed log.
    virtual void resetReplayIndex() = 0;
};

class NullRecordsServices : public RecordsServices {
public:
    void saveDropped() override {}
    void closeLogOutFile() override {}
    void closeReplayLog() override {}
    void resetReplayIndex() override {}
};
