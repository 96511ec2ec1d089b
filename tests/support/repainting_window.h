#pragma once
// A window that asks to be repainted at a fixed pace and counts the paints it gets, for
// the tests that the window goes on painting while the program waits.
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

class RepaintingWindow : public QWidget {
public:
    // Shown and exposed, then asking for a repaint every everyMs; false when it never
    // showed.
    bool start(int everyMs)
    {
        resize(200, 100);
        show();
        if (!QTest::qWaitForWindowExposed(this))
            return false;
        QCoreApplication::processEvents();
        paints = 0;
        QObject::connect(&repaint_, &QTimer::timeout, this, [this] {
            ++asked;
            update();
        });
        repaint_.start(everyMs);
        return true;
    }
    int asked = 0;    // repaints asked since the start
    int paints = 0;   // paints since the start

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }

private:
    QTimer repaint_;
};
