#pragma once
// The program's offline reset as the session runs it when a connection ends or never
// comes up: the window, the rooms' panes and lists and the shared flags return to the
// offline state. The program implements it (mainwindow/offline_state.h).

class OfflineReset {
public:
    virtual ~OfflineReset() = default;
    virtual void enter() = 0;
    // The lines of an offline match no save took, kept as the reset keeps them (in
    // "oops.log", when every match is to be saved), before a connection takes the match
    // log for its own.
    virtual void keepUnsavedLines() = 0;
};
