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
    if (m_empty.isNull())
        return;
    const QSize size(roundHalfEven(m_style.dice.width() / 2.0), roundHalfEven(m_style.dice.height() / 2.0));
    const int y = roundHalfEven(0.47 * m_empty.height());
    const QRect white(QPoint(roundHalfEven(0.25 * m_empty.width()), y), size);
    const QRect black(QPoint(roundHalfEven(0.7 * m_empty.width()), y), size);
    for (const QRect& r : {white, black}) {
        if ((area == DiceArea::White && r == black) || (area == DiceArea::Black && r == white))
            continue;
        restoreFromEmpty(r);
        show(r);
    }
}

void BoardDisplay::drawDice(Colour c)
{
    clearDice(DiceArea::Both);
    const double dw = m_style.dice.width() / 6.0;
    const int first = roundHalfEven((c == Black ? 0.7 : 0.25) * m_empty.width());
    const int second = roundHalfEven(dw + first + 3);
    const int y = roundHalfEven(0.47 * m_empty.height());
    const int values[2] = {m_game.die1, m_game.die2};
    const int xs[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        if (values[i] < 1 || values[i] > 6)
            continue;   // no roll: nothing to show
        const QImage& face = m_sprites.dice[c][values[i]];
        QPainter(&m_buffer).drawImage(xs[i], y, face);
        show(QRect(QPoint(xs[i], y), face.size()));
    }
}

void BoardDisplay::showDice(Side side)
{
    if (m_empty.isNull())
        return;
    const bool black = side == Side::Black;
    if (!m_settings.prfDisableSounds && m_settings.prfSRoll)
        m_sound.playWav(black ? QStringLiteral("dice1") : QStringLiteral("dice2"));
    drawDice(black ? Black : White);
    m_host.rollShown(black);
}

QPoint BoardDisplay::cubePlace(int place) const
{
    return place >= 1 && place <= int(m_cubePlaces.size()) ? m_cubePlaces[std::size_t(place - 1)] : QPoint();
}

void BoardDisplay::clearAllCubes()
{
    if (m_empty.isNull())
        return;
    const QSize size(roundHalfEven(m_style.cubes.width() / 7.0), m_style.cubes.height());
    for (const QPoint& at : m_cubePlaces) {
        restoreFromEmpty(QRect(at, size));
        show(QRect(at, size));
    }
}

void BoardDisplay::showCube(int side, int cubeVal)
{
    if (m_empty.isNull())
        return;
    const int W = m_empty.width();
    const int H = m_empty.height();
    const int dy = m_geometry.sp_bottom - m_style.checkers.width() - m_geometry.sp_top;
    m_cubePlaces = {
        QPoint(m_geometry.sp_cubex, roundHalfEven(0.5 * H - m_style.cubes.height() / 2.0 - dy)),
        QPoint(roundHalfEven(0.7 * W), roundHalfEven(0.45 * H)),
        QPoint(roundHalfEven(0.25 * W), roundHalfEven(0.45 * H)),
        QPoint(m_geometry.sp_cubex, roundHalfEven(0.9 * H)),
        QPoint(m_geometry.sp_cubex, roundHalfEven(0.04 * H)),
    };
    clearAllCubes();

    int face = 0;
    int at = 0;
    if (m_game.isCrawford == 1) {
        face = 7;
    } else if (cubeVal == 1) {
        face = 1;
    } else if (cubeFace(cubeVal) != 0 && side >= 1 && side <= 4) {
        face = cubeFace(cubeVal);
        at = side;
        if (side == 1 || side == 2)
            clearDice(DiceArea::Both);   // an offered cube stands in a dice area
    }
    if (face == 0)
        return;
    const QImage& sprite = m_sprites.cube[face];
    QPainter(&m_buffer).drawImage(m_cubePlaces[at], sprite);
    show(QRect(m_cubePlaces[at], sprite.size()));
}
