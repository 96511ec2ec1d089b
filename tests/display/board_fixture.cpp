/*
 * Gives each display test a fresh temporary program folder holding the default test style and its
 * geometry, then attaches the recording view. Helpers fill checker records and read pixels back
 * from the shown image or from the recorded frames.
 */
#include "board_fixture.h"

#include <QDir>

void BoardFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    fixture::writeStyle(dir.path(), "default");
    ASSERT_TRUE(display.loadStyle(dir.path(), "default", 1280)) << reporter.texts().join('\n').toStdString();
    display.readFromDisk("data.txt", dir.path(), dir.filePath("user") + "/");
    // Every pixel number in the tests depends on the geometry read from disk matching this
    // constant.
    ASSERT_EQ(geometry, fixture::kGeometry);
    // Registering the view makes every boardChanged call land in screen's updates or frames.
    display.addView(&screen);
    settings.prfAnimDelay = 100;
}

void BoardFixture::place(CheckerArray& side, std::initializer_list<std::pair<int, int>> stacks)
{
    // Resets every record first, so records not named in stacks stand nowhere.
    side.fill(CheckerRecord{});
    size_t i = 0;
    // Records are filled in order, and any stacks left over once the array is full are dropped.
    for (const auto& [point, count] : stacks)
        for (int slot = 1; slot <= count && i < side.size(); ++slot, ++i)
            side[i] = {int16_t(point), int16_t(slot)};
}

QColor BoardFixture::pixelAt(int point, int slot, QPoint offset) const
{
    const PixelPlace p = at(point, slot);
    return pixel(QPoint(p.x, p.y) + offset);
}

bool BoardFixture::frameShowsCheckerAt(size_t frame, QPoint at, const QColor& colour) const
{
    // The test sprites are filled one pixel in from their edges.
    const QImage& image = screen.frameImages.at(frame);
    // The sprite is 20 pixels wide and filled one pixel in, so the inner corners (1, 1) and (18,
    // 18) carry the colour while the outer corners (0, 0) and (19, 19) must not.
    return QColor(image.pixel(at + QPoint(1, 1))) == colour && QColor(image.pixel(at + QPoint(18, 18))) == colour &&
           QColor(image.pixel(at)) != colour && QColor(image.pixel(at + QPoint(19, 19))) != colour;
}

QStringList BoardFixture::sounds() const
{
    QStringList names;
    for (const RecordingSoundPlayer::Played& p : sound.played())
        names << p.name;
    return names;
}
