#include "display/board_widget.h"

#include <QMouseEvent>
#include <QPainter>

BoardWidget::BoardWidget(BoardDisplay& display, QWidget* parent) : QWidget(parent), display_(display)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(display_.boardSize());
    display_.addScreen(this);
}

BoardWidget::~BoardWidget()
{
    display_.removeScreen(this);
}

QSize BoardWidget::sizeHint() const
{
    return display_.boardSize();
}

void BoardWidget::boardChanged(const QRect& rect, bool now)
{
    // A new style brings a new board size.
    if (size() != display_.boardSize())
        setFixedSize(display_.boardSize());
    if (!isVisible())
        return;
    if (now)
        repaint(rect);
    else
        update(rect);
}

void BoardWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QImage& shown = display_.shownImage();
    const QRect r = event->rect();
    p.drawImage(r.topLeft(), shown, r);
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->modifiers(), event->position());
}
