#include "display/board_widget.h"

#include <QMouseEvent>
#include <QPainter>

BoardWidget::BoardWidget(BoardDisplay& display, QWidget* parent) : QWidget(parent), m_display(display)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(m_display.boardSize());
    m_display.addScreen(this);
}

BoardWidget::~BoardWidget()
{
    m_display.removeScreen(this);
}

QSize BoardWidget::sizeHint() const
{
    return m_display.boardSize();
}

void BoardWidget::boardChanged(const QRect& rect, bool now)
{
    // A new style brings a new board size.
    if (size() != m_display.boardSize())
        setFixedSize(m_display.boardSize());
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
    const QImage& shown = m_display.shownImage();
    const QRect r = event->rect();
    p.drawImage(r.topLeft(), shown, r);
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->modifiers(), event->position());
}
