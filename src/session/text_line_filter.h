#pragma once
class ServerLine;

// The last stage of a received text line: the line dispatcher hands every text line
// that is neither numbered nor a board line to this, cut once.
class TextLineFilter {
public:
    virtual ~TextLineFilter() = default;
    virtual void processOutput(const ServerLine& line) = 0;
    // A new server connection is open: what the filter keeps per connection starts over.
    virtual void connectionOpened() {}
};
