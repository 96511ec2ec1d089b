#pragma once
// The program's offline reset as the session runs it when a connection ends or never
// comes up: the window, the rooms' panes and lists and the shared flags return to the
// offline state. The program implements it (mainwindow/offline_state.h).

class OfflineReset {
public:
    virtual ~OfflineReset() = default;
    virtual void enter() = 0;
};
