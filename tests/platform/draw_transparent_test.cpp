#include "platform/draw_transparent.h"
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kKey = qRgb(255, 0, 255);

QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A 4 x 2 sprite: top row blue, blue, key, key; bottom row key, blue, key, blue.
QImage patternSprite(QRgb key)
{
    QImage sprite = filled(4, 2, key);
    for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(3, 1)})
        sprite.setPixel(p, kBlue);
    return sprite;
}

TEST(DrawTransparent, SpriteOntoItsOwnBackgroundKeepsTheBoardWhereTransparent)
{
    QImage board = filled(10, 6, kWhite);
    board.setPixel(7, 2, kRed);  // something on the board under a transparent sprite pixel
    const QImage before = board;
    drawTransparent(board, board, patternSprite(kBlack), QRect(0, 0, 4, 2), 5, 2, QColor(kBlack));

    const struct {
        QPoint at;
        QRgb expected;
    } cases[] = {
        {{5, 2}, kBlue}, {{6, 2}, kBlue}, {{7, 2}, kRed},   {{8, 2}, kWhite},
        {{5, 3}, kWhite}, {{6, 3}, kBlue}, {{7, 3}, kWhite}, {{8, 3}, kBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        EXPECT_EQ(board.pixel(c.at), c.expected);
    }
    // Outside the rectangle nothing changed.
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            if (!QRect(5, 2, 4, 2).contains(x, y)) {
                ASSERT_EQ(board.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
}

TEST(DrawTransparent, SeparateBackgroundShowsThroughAtTheSamePlace)
{
    QImage output = filled(8, 4, kWhite);
    QImage background = filled(8, 4, kRed);
    background.setPixel(3, 1, kBlack);
    drawTransparent(output, background, patternSprite(kKey), QRect(0, 0, 4, 2), 2, 1, QColor(kKey));
    EXPECT_EQ(output.pixel(2, 1), kBlue);
    EXPECT_EQ(output.pixel(4, 1), kRed);    // transparent: background
    EXPECT_EQ(output.pixel(2, 2), kRed);
    EXPECT_EQ(output.pixel(3, 2), kBlue);
    EXPECT_EQ(output.pixel(3, 1), kBlue);   // opaque sprite over the background's black
    EXPECT_EQ(output.pixel(1, 1), kWhite);  // outside
    EXPECT_EQ(output.pixel(6, 1), kWhite);
    EXPECT_EQ(output.pixel(2, 3), kWhite);
}

TEST(DrawTransparent, RectangleSelectsThePartOfTheSprite)
{
    // Two sprites side by side in one picture, as dice faces are.
    QImage sheet = filled(4, 1, kBlack);
    sheet.setPixel(2, 0, kBlue);
    sheet.setPixel(3, 0, kRed);
    QImage output = filled(3, 1, kWhite);
    drawTransparent(output, output, sheet, QRect(2, 0, 2, 1), 1, 0, QColor(kBlack));
    EXPECT_EQ(output.pixel(0, 0), kWhite);
    EXPECT_EQ(output.pixel(1, 0), kBlue);
    EXPECT_EQ(output.pixel(2, 0), kRed);
}

TEST(DrawTransparent, AllTransparentSpriteLeavesTheOutputUnchanged)
{
    QImage output = filled(6, 6, kWhite);
    output.setPixel(2, 2, kRed);
    const QImage before = output;
    drawTransparent(output, output, filled(3, 3, kBlack), QRect(0, 0, 3, 3), 1, 1, QColor(kBlack));
    EXPECT_EQ(output, before);
}

TEST(DrawTransparent, OnlyTheColourCountsNotTheAlpha)
{
    QImage sprite(1, 1, QImage::Format_ARGB32);
    sprite.setPixel(0, 0, qRgba(255, 0, 255, 0x80));
    QImage output = filled(1, 1, kWhite);
    drawTransparent(output, output, sprite, sprite.rect(), 0, 0, QColor(kKey));
    EXPECT_EQ(output.pixel(0, 0), kWhite);
}

TEST(DrawTransparent, RectanglesReachingOutsideAreClippedSafely)
{
    QImage output = filled(4, 4, kWhite);
    // Sprite rectangle partly outside the sprite, target partly outside the output.
    drawTransparent(output, output, filled(2, 2, kBlue), QRect(1, 1, 3, 3), 2, 2, QColor(kBlack));
    EXPECT_EQ(output.pixel(2, 2), kBlue);   // the sprite's pixel (1, 1)
    EXPECT_EQ(output.pixel(3, 2), kWhite);  // beyond the sprite: transparent
    EXPECT_EQ(output.pixel(1, 1), kWhite);
    drawTransparent(output, output, filled(2, 2, kBlue), QRect(0, 0, 2, 2), -1, -1, QColor(kBlack));
    EXPECT_EQ(output.pixel(0, 0), kBlue);
    drawTransparent(output, output, filled(2, 2, kBlue), QRect(0, 0, 0, 0), 0, 0, QColor(kBlack));
}

TEST(DrawTransparent, DrawsOnPixmapsToo)
{
    QPixmap output(3, 1);
    output.fill(QColor(kWhite));
    QImage sprite = filled(2, 1, kBlack);
    sprite.setPixel(1, 0, kBlue);
    drawTransparent(output, filled(3, 1, kRed), sprite, sprite.rect(), 1, 0, QColor(kBlack));
    const QImage seen = output.toImage();
    EXPECT_EQ(seen.pixel(0, 0), kWhite);
    EXPECT_EQ(seen.pixel(1, 0), kRed);
    EXPECT_EQ(seen.pixel(2, 0), kBlue);
}

TEST(MaskedSprite, TransparentWhereTheKeyIsOpaqueElsewhere)
{
    const QImage masked = maskedSprite(patternSprite(kKey), QRect(0, 0, 4, 2), QColor(kKey));
    ASSERT_EQ(masked.size(), QSize(4, 2));
    EXPECT_EQ(masked.pixel(0, 0), qRgba(0, 0, 255, 255));
    EXPECT_EQ(qAlpha(masked.pixel(2, 0)), 0);
    EXPECT_EQ(qAlpha(masked.pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(masked.pixel(3, 1)), 255);
}

} // namespace
