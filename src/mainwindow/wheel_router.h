#pragma once
// Sends each turn of the mouse wheel over a window to the player grid under the
// pointer, which then scrolls a fifth of its fitting rows; everything else is left to
// the widget under the pointer.
#include <QObject>
#include <QPoint>
#include <QPointer>

class QTableView;
class QWidget;

class WheelRouter : public QObject {
    Q_OBJECT
public:
    explicit WheelRouter(QWidget* window);
    ~WheelRouter() override;

    // Routing runs from hook() to unhook(); hooking twice changes nothing.
    void hook();
    void unhook();
    bool isHooked() const { return hooked_; }

    // Scrolls the first grid of the window that is under the point (screen pixels);
    // false when there is none.
    bool mouseWheel(int rotation, QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    bool hooked_ = false;
};

// One step of the wheel rule on a grid.
void scrollGrid(QTableView& grid, int rotation);
