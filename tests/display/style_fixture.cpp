#include "style_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace fixture {

QColor blackDie(int d) { return QColor(20 * d, 100, 200); }
QColor whiteDie(int d) { return QColor(20 * d, 200, 100); }
QColor cubeFace(int f) { return QColor(30 * f, 30 * f, 90); }

namespace {

// Sprites stand on the sheet's key colour, inset by one pixel.
QImage sheet(int w, int h, QColor key)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(key);
    return image;
}

void fillInset(QImage& image, const QRect& r, QColor c)
{
    QPainter(&image).fillRect(r.adjusted(1, 1, -1, -1), c);
}

} // namespace

void writeStyle(const QString& programDir, const QString& name, const QStringList& leaveOut, const QColor& felt)
{
    const QDir pics(QDir(programDir).filePath("pics"));
    pics.mkpath(name);
    const QDir dir(pics.filePath(name));
    auto save = [&](const QImage& image, const QString& file) {
        if (!leaveOut.contains(file))
            image.save(dir.filePath(file), file.endsWith(".jpg") ? "JPG" : "BMP", 100);
    };

    QImage board(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
    board.fill(felt);
    save(board, "board.jpg");

    QImage checkers = sheet(20, 40, Qt::black);
    fillInset(checkers, QRect(0, 0, 20, 20), kBlackChecker);
    fillInset(checkers, QRect(0, 20, 20, 20), kWhiteChecker);
    save(checkers, "checkers.bmp");

    QImage flat = sheet(20, 12, Qt::black);
    fillInset(flat, QRect(0, 0, 20, 6), kBlackTray);
    fillInset(flat, QRect(0, 6, 20, 6), kWhiteTray);
    save(flat, "wbflat.bmp");

    QImage dice(72, 24, QImage::Format_RGB32);
    QPainter(&dice).fillRect(0, 0, 72, 12, Qt::black);
    QPainter(&dice).fillRect(0, 12, 72, 12, Qt::white);
    for (int d = 1; d <= 6; ++d) {
        fillInset(dice, QRect(12 * (d - 1), 0, 12, 12), blackDie(d));
        fillInset(dice, QRect(12 * (d - 1), 12, 12, 12), whiteDie(d));
    }
    save(dice, "dice.bmp");

    QImage cubes = sheet(112, 16, Qt::black);
    for (int f = 1; f <= 7; ++f)
        fillInset(cubes, QRect(16 * (f - 1), 0, 16, 16), cubeFace(f));
    save(cubes, "cubes.bmp");

    QImage tray(kBoardWidth, 40, QImage::Format_RGB32);
    tray.fill(QColor(90, 60, 30));
    save(tray, "picTray.jpg");

    if (!leaveOut.contains("data.txt")) {
        QFile data(dir.filePath("data.txt"));
        if (data.open(QIODevice::WriteOnly)) {
            const Geometry& g = kGeometry;
            data.write(QStringLiteral("sp_left %1\r\nsp_top %2\r\nsp_bottom %3\r\nsp_bar %4\r\nsp_bearOffx %5\r\n"
                                      "sp_bearOffy %6\r\nsp_chipOffset %7\r\nsp_cubex %8\r\n")
                           .arg(g.sp_left).arg(g.sp_top).arg(g.sp_bottom).arg(g.sp_bar).arg(g.sp_bearOffx)
                           .arg(g.sp_bearOffy).arg(g.sp_chipOffset).arg(g.sp_cubex)
                           .toLatin1());
        }
    }

    if (!QFile::exists(pics.filePath("back.jpg"))) {
        QImage back(64, 48, QImage::Format_RGB32);
        back.fill(QColor(40, 40, 80));
        back.save(pics.filePath("back.jpg"), "JPG");
    }
}

} // namespace fixture
