#include "mainwindow/tab_order.h"
#include <QWidget>
#include <algorithm>

namespace {

bool takesTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// w itself takes the focus, and nothing between it and the pane does.
bool outermostInPane(const QWidget* w, const QWidget* pane)
{
    if (!takesTab(w))
        return false;
    for (const QWidget* up = w->parentWidget(); up && up != pane; up = up->parentWidget()) {
        if (takesTab(up))
            return false;
    }
    return w == pane || !takesTab(pane);
}

// Rows from the top: a control that starts below every control of the row so far opens
// the next one, so controls of different heights side by side share their row.
QList<QWidget*> inReadingOrder(const QWidget* pane, QList<QWidget*> controls)
{
    auto area = [pane](const QWidget* w) { return w == pane ? w->rect() : QRect(w->mapTo(pane, QPoint()), w->size()); };
    std::stable_sort(controls.begin(), controls.end(),
                     [&area](const QWidget* a, const QWidget* b) { return area(a).top() < area(b).top(); });
    QList<QWidget*> ordered;
    qsizetype rowStart = 0;
    int rowBottom = 0;
    for (QWidget* w : controls) {
        if (ordered.isEmpty() || area(w).top() > rowBottom) {
            rowStart = ordered.size();
            rowBottom = area(w).bottom();
        }
        rowBottom = std::max(rowBottom, area(w).bottom());
        ordered << w;
        std::stable_sort(ordered.begin() + rowStart, ordered.end(),
                         [&area](const QWidget* a, const QWidget* b) { return area(a).left() < area(b).left(); });
    }
    return ordered;
}

} // namespace

void orderTabsByPanes(const QList<QWidget*>& panes)
{
    QList<QWidget*> chain;
    for (QWidget* pane : panes) {
        QList<QWidget*> inPane;
        if (takesTab(pane))
            inPane << pane;
        for (QWidget* w : pane->findChildren<QWidget*>()) {
            if (outermostInPane(w, pane) && !chain.contains(w))
                inPane << w;
        }
        chain << inReadingOrder(pane, inPane);
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
