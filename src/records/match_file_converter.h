#pragma once
// Turning a finished match log into a Jellyfish match file is the converter's work.
// The records hand it every log they save.
#include <QString>

class MatchFileConverter {
public:
    virtual ~MatchFileConverter() = default;
    // logPath: a match log just written to the log folder, one line per entry.
    virtual void convert(const QString& logPath) = 0;
};
