#pragma once
#include <QString>

// The last stage of a received text line: the line dispatcher hands every text line
// that is neither numbered nor a board line to this.
class OutputFilterSink {
public:
    virtual ~OutputFilterSink() = default;
    virtual void processOutput(const QString& line) = 0;
};
