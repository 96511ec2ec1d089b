#pragma once
// Turning a finished match log into a Jellyfish match file is the converter's work.
// The records hand it every log they save; until the converter is built the null one
// stands in and converts nothing.
#include <QString>

class MatchFileConverter {
public:
    virtual ~MatchFileConverter() = default;
    // logPath: a match log just written to the log folder, one line per entry.
    virtual void convert(const QString& logPath) = 0;
};

class NullMatchFileConverter : public MatchFileConverter {
public:
    void convert(const QString&) override {}
};
