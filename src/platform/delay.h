#pragma once
#include <QObject>

// Ends the program's waits early. Once stopped (the program is ending), a wait that
// runs returns at once and a later one does not wait, so calls nested around waits
// (an offline match) can unwind and the program can end.
class WaitStop : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void stop();
    bool stopped() const { return stopped_; }

signals:
    void stopping();

private:
    bool stopped_ = false;
};

// Waits the given milliseconds while the program goes on handling its events (socket
// data, timer ticks, clicks), so handlers can run inside the wait and must guard
// against re-entry. The wait sleeps in the event loop instead of spinning. 0 or less
// returns at once without handling any event; so does a stopped stop.
void delayMs(int ms, const WaitStop* stop = nullptr);

// Pauses the given milliseconds with the user's input held back: clicks and keys wait
// until the pause is over, while the window goes on painting and answering its window
// manager and screen readers, and timers and socket data are handled (so handlers can
// run inside the pause and must guard against re-entry). 0 or less returns at once;
// so does a stopped stop.
void pauseMs(int ms, const WaitStop* stop = nullptr);
