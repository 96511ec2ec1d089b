#include "mainwindow/status_line.h"
#include <QPainter>
#include <QStyle>

namespace {
const QString kEllipsis(QChar(0x2026));
}

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {}

QSize StatusLine::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    const QMargins m = contentsMargins();
    return QSize(std::min(whole.width(), fontMetrics().horizontalAdvance(kEllipsis) + m.left() + m.right()),
                 whole.height());
}

void StatusLine::fitTo(int width)
{
    resize(width, sizeHint().height());
    setToolTip(cut() ? text() : QString());
}

bool StatusLine::cut() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void StatusLine::setTextHidden(bool hidden)
{
    if (hidden == textHidden_)
        return;
    textHidden_ = hidden;
    update();
}

void StatusLine::paintEvent(QPaintEvent* event)
{
    if (textHidden_)
        return;
    if (!cut()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&p, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}
