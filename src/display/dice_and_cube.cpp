#include "display/board_display.h"

#include "game/game_state.h"
#include "platform/sound_player.h"
#include "base/settings.h"

#include <QPainter>

namespace {

// The face of the cube sheet for a cube value; 0 draws nothing. The sheet has no face of
// its own beyond 32: 64 and every higher doubling show the centred cube's face, which
// reads 64.
int cubeFace(int cubeVal)
{
    switch (cubeVal) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 8: return 4;
    case 16: return 5;
    case 32: return 6;
    default: break;
    }
    const bool doubling = cubeVal >= 64 && (cubeVal & (cubeVal - 1)) == 0;
    return doubling ? 1 : 0;
}

} // namespace

void BoardDisplay::clearDice(DiceArea area)
{
    if (empty_.isNull())
        return;
    const QSize size(roundHalfEven(style_.dice.width() / 2.0), roundHalfEven(style_.dice.height() / 2.0));
    const int y = roundHalfEven(0.47 * empty_.height());
    const QRect white(QPoint(roundHalfEven(0.25 * empty_.width()), y), size);
    const QRect black(QPoint(roundHalfEven(0.7 * empty_.width()), y), size);
    for (const QRect& r : {white, black}) {
        if ((area == DiceArea::White && r == black) || (area == DiceArea::Black && r == white))
            continue;
        restoreFromEmpty(r);
        show(r);
    }
    const bool blackShown = drawn_.diceOf == BoardSide::Black;
    if (drawn_.diceOf && (area == DiceArea::Both || (area == DiceArea::Black) == blackShown))
        drawn_.diceOf.reset();
}

void BoardDisplay::drawDice(Colour c)
{
    clearDice(DiceArea::Both);
    const double dw = style_.dice.width() / 6.0;
    const int first = roundHalfEven((c == Black ? 0.7 : 0.25) * empty_.width());
    const int second = roundHalfEven(dw + first + 3);
    const int y = roundHalfEven(0.47 * empty_.height());
    const int values[2] = {game_.die1, game_.die2};
    const int xs[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        if (values[i] < 1 || values[i] > 6)
            continue;   // no roll: nothing to show
        const QImage& face = sprites_.dice[c][values[i]];
        QPainter(&buffer_).drawImage(xs[i], y, face);
        show(QRect(QPoint(xs[i], y), face.size()));
        drawn_.diceOf = c == Black ? BoardSide::Black : BoardSide::White;
        drawn_.dice[i] = values[i];
    }
}

void BoardDisplay::showDice(BoardSide side)
{
    if (empty_.isNull())
        return;
    const bool black = side == BoardSide::Black;
    if (!settings_.prfDisableSounds && settings_.prfSRoll)
        sound_.playWav(black ? QStringLiteral("dice1") : QStringLiteral("dice2"));
    drawDice(black ? Black : White);
}

QPoint BoardDisplay::cubePlace(int place) const
{
    return place >= 1 && place <= int(cubePlaces_.size()) ? cubePlaces_[std::size_t(place - 1)] : QPoint();
}

void BoardDisplay::clearAllCubes()
{
    if (empty_.isNull())
        return;
    const QSize size(roundHalfEven(style_.cubes.width() / 7.0), style_.cubes.height());
    for (const QPoint& at : cubePlaces_) {
        restoreFromEmpty(QRect(at, size));
        show(QRect(at, size));
    }
}

void BoardDisplay::showCube(int side, int cubeVal)
{
    if (empty_.isNull())
        return;
    const int W = empty_.width();
    const int H = empty_.height();
    const int dy = geometry_.sp_bottom - style_.checkers.width() - geometry_.sp_top;
    cubePlaces_ = {
        QPoint(geometry_.sp_cubex, roundHalfEven(0.5 * H - style_.cubes.height() / 2.0 - dy)),
        QPoint(roundHalfEven(0.7 * W), roundHalfEven(0.45 * H)),
        QPoint(roundHalfEven(0.25 * W), roundHalfEven(0.45 * H)),
        QPoint(geometry_.sp_cubex, roundHalfEven(0.9 * H)),
        QPoint(geometry_.sp_cubex, roundHalfEven(0.04 * H)),
    };
    clearAllCubes();

    int face = 0;
    int at = 0;
    if (game_.isCrawford == 1) {
        face = 7;
    } else if (cubeVal == 1) {
        face = 1;
    } else if (cubeFace(cubeVal) != 0 && side >= 1 && side <= 4) {
        face = cubeFace(cubeVal);
        at = side;
        if (side == 1 || side == 2)
            clearDice(DiceArea::Both);   // an offered cube stands in a dice area
    }
    drawn_.crawford = face == 7;
    drawn_.cubePlace = face == 0 ? std::nullopt : std::optional<int>(at);
    drawn_.cubeValue = cubeVal;
    if (face == 0)
        return;
    const QImage& sprite = sprites_.cube[face];
    QPainter(&buffer_).drawImage(cubePlaces_[at], sprite);
    show(QRect(cubePlaces_[at], sprite.size()));
}
