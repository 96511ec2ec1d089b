#pragma once
// The activity icon of the lower panel: a small picture drawn once when data arrives
// or the clock ticks, with the window's next frame (so at most once a frame, however
// many lines arrive meanwhile: the last picture asked for is drawn). It is not kept:
// the next repaint of the icon's place clears it.
#include <QImage>
#include <QWidget>
#include <array>

class ActivityIcon : public QWidget {
public:
    explicit ActivityIcon(QWidget* parent = nullptr);

    // Pictures 0, 1 and 2; any other value draws nothing.
    void showDataArrival(int which);
    // The picture that the next paint draws, -1 for none.
    int pending() const { return pending_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QImage, 3> frames_;
    int pending_ = -1;
};
