#pragma once
#include <QString>

// The one entry for server text: the line cutter, offline play, the invitation dialog
// and the replay all hand their lines to this.
class LineInput {
public:
    virtual ~LineInput() = default;
    // One or more lines; several are separated by CR LF.
    virtual void splitFibString(const QString& text) = 0;
};
