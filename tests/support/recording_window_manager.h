#pragma once
// A window manager of the test's own for the X display the program runs on (only under
// the X platform): it maps and places the program's windows as they ask, and records
// what each window asked of it: to be raised above the others, to draw the user's eye
// (demand attention), to be given the focus. One window manager at a time can run on
// a display; start() is false when another one runs. Stops when destroyed.
#include <QHash>
#include <QObject>
#include <QWindow>

struct xcb_connection_t;
class QSocketNotifier;

class RecordingWindowManager : public QObject {
public:
    struct Asked {
        bool raised = false;
        bool attention = false;
        bool activated = false;
    };

    RecordingWindowManager();
    ~RecordingWindowManager() override;
    RecordingWindowManager(const RecordingWindowManager&) = delete;
    RecordingWindowManager& operator=(const RecordingWindowManager&) = delete;

    bool start();
    Asked askedFor(WId window) const { return asked_.value(quint32(window)); }

private:
    void readEvents();

    xcb_connection_t* connection_ = nullptr;
    quint32 stateAtom_ = 0;
    quint32 attentionAtom_ = 0;
    quint32 activeAtom_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    QHash<quint32, Asked> asked_;
};
