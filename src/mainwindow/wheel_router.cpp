#include "mainwindow/wheel_router.h"
#include "mainwindow/wheel_scroll.h"
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QWheelEvent>

WheelRouter::WheelRouter(QWidget* window)
    : QObject(window)
    , window_(window)
{
}

WheelRouter::~WheelRouter()
{
    unhook();
}

void WheelRouter::hook()
{
    if (hooked_)
        return;
    qApp->installEventFilter(this);
    hooked_ = true;
}

void WheelRouter::unhook()
{
    if (!hooked_)
        return;
    qApp->removeEventFilter(this);
    hooked_ = false;
}

bool WheelRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !window_)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    // The grid takes the turn by the rule instead of its own scrolling.
    return mouseWheel(wheel->angleDelta().y(), wheel->globalPosition().toPoint());
}

bool WheelRouter::mouseWheel(int rotation, QPoint globalPos)
{
    if (!window_)
        return false;
    for (QTableView* grid : window_->findChildren<QTableView*>()) {
        // Its own visible setting counts, not whether the pane holding it is shown.
        if (grid->isHidden())
            continue;
        const QRect onScreen(grid->mapToGlobal(QPoint(0, 0)), grid->size());
        if (onScreen.contains(globalPos)) {
            scrollGrid(*grid, rotation);
            return true;
        }
    }
    return false;
}

void scrollGrid(QTableView& grid, int rotation)
{
    const QAbstractItemModel* model = grid.model();
    if (!model)
        return;
    // Grid rows as the rule counts them: row 0 the header, players from row 1.
    const int rowCount = model->rowCount() + 1;
    const int headerHeight = grid.horizontalHeader()->isVisible() ? grid.horizontalHeader()->height() : grid.rowHeight(0);
    const int step = wheelStep(grid.height(), headerHeight);
    const int top = std::max(0, grid.rowAt(0)) + 1;
    const int viewportHeight = grid.viewport()->height();
    const auto rowVisible = [&](int row) {
        const int dataRow = row - 1;
        if (dataRow < 0 || dataRow >= model->rowCount())
            return false;
        const int y = grid.rowViewportPosition(dataRow);
        return y >= 0 && y + grid.rowHeight(dataRow) <= viewportHeight;
    };
    const int newTop = nextTopRow(top, rowCount, step, rotation, rowVisible);
    if (newTop != top && newTop >= 1)
        grid.scrollTo(model->index(newTop - 1, 0), QAbstractItemView::PositionAtTop);
}
