#include "mainwindow/picture_panel.h"
#include <QImage>
#include <gtest/gtest.h>

namespace {

QColor shownAt(PicturePanel& panel, QPoint at)
{
    return panel.grab().toImage().pixelColor(at);
}

// A style's picture covers the whole panel, stretched; a style without one leaves the
// picture the panel has; before any, the panel shows its colour.
TEST(PicturePanel, ShowsTheStylesPictureStretchedAndKeepsItForAStyleWithout)
{
    const QColor plain(0x2b, 0x2b, 0x2b);
    PicturePanel panel("Picture2", plain, nullptr);
    panel.resize(200, 100);
    EXPECT_EQ(shownAt(panel, QPoint(100, 50)), plain);

    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::blue);
    const struct {
        const char* what;
        QImage shown;
    } loads[] = {{"a style with its picture", picture}, {"then a style without one", QImage()}};
    for (const auto& load : loads) {
        SCOPED_TRACE(load.what);
        panel.showPicture(load.shown);
        EXPECT_EQ(shownAt(panel, QPoint(2, 2)), QColor(Qt::red));
        EXPECT_EQ(shownAt(panel, QPoint(90, 97)), QColor(Qt::red));
        EXPECT_EQ(shownAt(panel, QPoint(110, 2)), QColor(Qt::blue));
        EXPECT_EQ(shownAt(panel, QPoint(197, 97)), QColor(Qt::blue));
        EXPECT_EQ(panel.picture().size(), QSize(2, 1));
    }
}

} // namespace
