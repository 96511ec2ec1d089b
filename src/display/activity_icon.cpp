#include "display/activity_icon.h"

#include <QPainter>

namespace {

constexpr int kSize = 16;

// Three frames of a signal: one, two and three bars lit.
QImage frame(int lit)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int bar = 0; bar < 3; ++bar) {
        const int h = 5 + 4 * bar;
        p.setBrush(bar <= lit ? QColor(90, 210, 90) : QColor(70, 70, 70));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(1 + 5 * bar, kSize - h, 4, h), 1, 1);
    }
    return image;
}

} // namespace

ActivityIcon::ActivityIcon(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Label1"));
    setFixedSize(kSize, kSize);
    for (int i = 0; i < 3; ++i)
        frames_[std::size_t(i)] = frame(i);
}

void ActivityIcon::showDataArrival(int which)
{
    if (which < 0 || which > 2)
        return;
    pending_ = which;
    // Painted with the window's next frame: lines that pour in flip the picture many
    // times a frame, and only the last picture is seen anyway.
    update();
}

void ActivityIcon::paintEvent(QPaintEvent*)
{
    if (pending_ < 0)
        return;
    QPainter(this).drawImage(0, 0, frames_[std::size_t(pending_)]);
    pending_ = -1;   // drawn once; the next repaint leaves the place clear
}
