#include "board_fixture.h"

#include <QDir>

void BoardFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    fixture::writeStyle(dir.path(), "default");
    ASSERT_TRUE(display.loadStyle(dir.path(), "default", 1280)) << reporter.messages.join('\n').toStdString();
    display.readFromDisk("data.txt", dir.path(), dir.filePath("user") + "/");
    ASSERT_EQ(geometry, fixture::kGeometry);
    display.addScreen(&screen);
    settings.prfAnimDelay = 100;
}

void BoardFixture::place(CheckerArray& side, std::initializer_list<std::pair<int, int>> stacks)
{
    size_t i = 0;
    for (const auto& [point, count] : stacks) {
        for (int slot = 1; slot <= count && i < side.size(); ++slot, ++i) {
            const PixelPlace p = display.checkerPlace(point, slot);
            side[i] = {int16_t(point), int16_t(slot), p.x, p.y};
        }
    }
}

QColor BoardFixture::pixelAt(int point, int slot, QPoint offset) const
{
    const PixelPlace p = display.checkerPlace(point, slot);
    return pixel(QPoint(p.x, p.y) + offset);
}
