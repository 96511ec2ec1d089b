#include "mainwindow/picture_panel.h"
#include <QPainter>

PicturePanel::PicturePanel(const char* name, const QColor& colour, QWidget* parent)
    : QWidget(parent), colour_(colour)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicturePanel::showPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    picture_ = QPixmap::fromImage(picture);
    update();
}

void PicturePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_.isNull())
        painter.fillRect(rect(), colour_);
    else
        painter.drawPixmap(rect(), picture_);
}
