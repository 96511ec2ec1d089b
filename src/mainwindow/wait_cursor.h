#pragma once
// The application's wait cursor, set and cleared by one owner: each set is undone once,
// and the owner's end clears what it still holds.
#include <QApplication>

class WaitCursor {
public:
    WaitCursor() = default;
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { set(false); }

    void set(bool on)
    {
        if (on == on_)
            return;
        on_ = on;
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

private:
    bool on_ = false;
};
