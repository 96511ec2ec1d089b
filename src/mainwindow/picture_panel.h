#pragma once
// A pane of the window with a picture of the board style stretched over it (the lower
// panel's "picTray.jpg", the player list's "back.jpg"), over a plain colour where it
// has none. Its children stand on the picture.
#include <QColor>
#include <QPixmap>
#include <QWidget>

class PicturePanel : public QWidget {
public:
    PicturePanel(const char* name, const QColor& colour, QWidget* parent);

    // A null image keeps the picture the panel has: a style without one leaves the
    // previous style's.
    void showPicture(const QImage& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    QPixmap picture_;
};
