#pragma once
// The match records as every other room reaches them: the running match's lines kept
// as a dropped match and read back to resume it, a finished match saved as a dated
// log, and the files of a log being written or replayed closed when a session or an
// offline match ends. The records room implements it; it lives on the ground floor so
// the session below the records can use it.
#include <QString>

class Records {
public:
    virtual ~Records() = default;
    // The finished match's lines as a dated log in the log folder, then emptied.
    virtual void saveAuto() = 0;
    // The running match's lines as "<opponent>.tmp" in the log folder, then emptied.
    virtual void saveDropped() = 0;
    // "<name>.tmp" read back, to come first in the log when the server resumes that
    // match; the file stays until the match is saved again.
    virtual void loadDropped(const QString& playerName) = 0;
};
