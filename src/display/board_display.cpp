#include "display/board_display.h"

#include "display/geometry_file.h"
#include "display/log.h"
#include "game/game_state.h"
#include "base/reporter.h"
#include "platform/sound_player.h"
#include "base/error_text.h"
#include "base/settings.h"
#include "base/terminal_sink.h"

#include <QPainter>

namespace {

const QString kSetNewBoardStyleError = QStringLiteral("Error SetNewBoardStyle ");

// The sprite at `rect` of `sheet`, with every pixel of the key colour transparent.
QImage keyed(const QImage& sheet, const QRect& rect, QRgb key)
{
    QImage sprite = sheet.copy(rect).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sprite.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x)
            line[x] = (line[x] & 0xffffff) == (key & 0xffffff) ? 0 : (line[x] | 0xff000000);
    }
    return sprite.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

bool isCubeDead(const QString& matchLengthText, const QString& localScoreText, int cubeVal, int isCrawford)
{
    bool isNumber = false;
    const double matchLength = matchLengthText.trimmed().toDouble(&isNumber);
    if (!isNumber)
        return false;
    const int score = roundHalfEven(localScoreText.trimmed().toDouble());
    return isCrawford == 1 || score + cubeVal >= roundHalfEven(matchLength);
}

int pauseAfterRoll(bool localSide, const RollPause& p)
{
    const int delay = roundHalfEven(p.delaySeconds * 1000);
    int ms = 0;
    if (localSide) {
        if (!p.online && !p.replayStep && !p.playingEngine)
            ms += delay;
        if (p.watching)
            ms += 500;
        return ms;
    }
    if (!p.online && (!p.replayStep || p.playingEngine))
        ms += delay;
    if (p.selfPlay)
        ms += p.delaySeconds > 0 ? delay : 1500;
    return ms + 500;
}

BoardDisplay::BoardDisplay(const GameState& game, Settings& settings, Geometry& geometry, BoardHost& host,
                           SoundPlayer& sound, TerminalSink& terminal, Reporter& reporter, FrameClock& clock)
    : m_game(game), m_settings(settings), m_geometry(geometry), m_host(host), m_sound(sound), m_terminal(terminal),
      m_reporter(reporter), m_clock(clock)
{
}

bool BoardDisplay::loadStyle(const QString& programDir, const QString& name, int screenWidthPixels)
{
    const QString chosen = resolveBoardStyle(programDir, name, screenWidthPixels);
    StyleLoad load = loadBoardStyle(programDir, chosen);
    if (!load.style) {
        qCWarning(lcDisplay) << "board style" << chosen << "not loaded:" << load.error;
        m_reporter.message(kSetNewBoardStyleError + load.error);
        return false;
    }
    m_settings.prfBoardStyle = chosen;
    setStyle(*load.style);
    return true;
}

void BoardDisplay::setStyle(const BoardStyle& style)
{
    m_style = style;
    m_empty = style.board.convertToFormat(QImage::Format_RGB32);
    m_buffer = m_empty.copy();
    m_shown = m_empty.copy();
    prepareSprites();
    notify(m_shown.rect(), false);
}

void BoardDisplay::prepareSprites()
{
    const QImage& chips = m_style.checkers;
    const int w = chips.width();
    const int h = chips.height() / 2;
    m_checkerSize = QSize(w, h);
    m_sprites.standing[Black] = keyed(chips, QRect(0, 0, w, h), qRgb(0, 0, 0));
    m_sprites.standing[White] = keyed(chips, QRect(0, h, w, h), qRgb(0, 0, 0));

    const QImage& flat = m_style.trayCheckers;
    const int th = roundHalfEven(flat.height() / 2.0);
    m_sprites.tray[Black] = keyed(flat, QRect(0, 0, flat.width(), th), qRgb(0, 0, 0));
    m_sprites.tray[White] = keyed(flat, QRect(0, th, flat.width(), flat.height() - th), qRgb(0, 0, 0));

    // Die faces 1..6 left to right; the black row (key black) over the white row (key white).
    const QImage& dice = m_style.dice;
    const double dw = dice.width() / 6.0;
    const int half = roundHalfEven(dice.height() / 2.0);
    for (int d = 1; d <= 6; ++d) {
        const int left = roundHalfEven(dw * (d - 1));
        const int width = roundHalfEven(dw * d) - left;
        m_sprites.dice[Black][d] = keyed(dice, QRect(left, 0, width, half), qRgb(0, 0, 0));
        m_sprites.dice[White][d] = keyed(dice, QRect(left, half, width, dice.height() - half), qRgb(255, 255, 255));
    }

    // Cube faces 1..6 for 1, 2, 4 ... 32; the seventh, at the sheet's right end, for the
    // Crawford game.
    const QImage& cubes = m_style.cubes;
    const int fw = cubes.width() / 7;
    for (int f = 1; f <= 6; ++f)
        m_sprites.cube[f] = keyed(cubes, QRect((f - 1) * fw, 0, fw, cubes.height()), qRgb(0, 0, 0));
    m_sprites.cube[7] = keyed(cubes, QRect(cubes.width() - fw, 0, fw, cubes.height()), qRgb(0, 0, 0));
}

SpriteMetrics BoardDisplay::spriteMetrics() const
{
    return {m_style.checkers.width(), roundHalfEven(m_style.checkers.height() / 2.0), m_style.trayCheckers.height(),
            m_empty.height()};
}

void BoardDisplay::readFromDisk(const QString& filename, const QString& programDir, const QString& appDataPath)
{
    // The loaded style's name: a checked folder name, so the per-user file stays in the
    // data folder whatever the settings hold.
    ::readFromDisk(filename, GeometryFiles{programDir, appDataPath, m_style.name}, spriteMetrics(), m_geometry,
                   m_places, m_reporter);
}

QPoint BoardDisplay::placeOf(const CheckerRecord& checker) const
{
    const PixelPlace p = m_places.at(checker.point, checker.slot);
    return QPoint(p.x, p.y);
}

BoardPress BoardDisplay::pressAt(Qt::MouseButton button, QPointF at) const
{
    BoardPress press;
    press.button = button == Qt::RightButton  ? BoardPress::Right
        : button == Qt::MiddleButton          ? BoardPress::Middle
                                              : BoardPress::Left;
    const double x = at.x();
    const double y = at.y();
    const double w = m_empty.width();
    const double h = m_empty.height();
    const int checkerWidth = m_style.checkers.width();
    for (const CheckerRecord& c : m_game.blackCheckers) {
        // A record that stands nowhere is drawn nowhere, so no press is on it.
        if (c.point == 0 || press.checkerPlaces.contains(c.point))
            continue;
        const QPoint p = placeOf(c);
        if (!(p.x() - 2 < x && x < p.x() + checkerWidth + 2))
            continue;
        const bool upper = p.y() < h / 2 && y < 0.43 * h;
        const bool lower = p.y() > h / 2 && y > 0.55 * h;
        if (upper || lower)
            press.checkerPlaces.append(c.point);
    }
    const double diceFace = m_style.dice.width() / 6.0;
    press.onDice = 0.7 * w - 10 < x && x < 0.7 * w + 2 * diceFace + 20 && 0.45 * h - 5 < y
        && y < 0.45 * h + m_style.dice.height() + 10;
    const QPoint cube = cubePlace(m_game.theCubeVal == 1 ? 1 : 4);
    const QSize face(m_style.cubes.width() / 7, m_style.cubes.height());
    press.onCube = cube.x() < x && x < cube.x() + face.width() && cube.y() < y && y < cube.y() + face.height();
    press.rightHalf = x > 0.5 * w;
    return press;
}

void BoardDisplay::addScreen(BoardScreen* screen)
{
    if (!m_screens.contains(screen))
        m_screens.append(screen);
}

void BoardDisplay::removeScreen(BoardScreen* screen)
{
    m_screens.removeAll(screen);
}

void BoardDisplay::notify(const QRect& rect, bool now)
{
    for (BoardScreen* screen : std::as_const(m_screens))
        screen->boardChanged(rect, now);
}

void BoardDisplay::show(const QRect& rect, bool now)
{
    const QRect r = rect.intersected(m_buffer.rect());
    if (r.isEmpty())
        return;
    QPainter p(&m_shown);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r.topLeft(), m_buffer, r);
    p.end();
    notify(r, now);
}

void BoardDisplay::restoreFromEmpty(const QRect& rect)
{
    QPainter p(&m_buffer);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(rect.topLeft(), m_empty, rect);
}

const CheckerArray& BoardDisplay::checkers(Colour c) const
{
    return c == Black ? m_game.blackCheckers : m_game.whiteCheckers;
}

void BoardDisplay::drawChecker(QImage& on, Colour c, int x, int y) const
{
    QPainter p(&on);
    p.drawImage(x, y, m_places.isTrayX(x) ? m_sprites.tray[c] : m_sprites.standing[c]);
}

void BoardDisplay::drawSide(Colour c, const CheckerRecord* leaveOut)
{
    // Layer by layer so a higher slot covers a lower one.
    const CheckerArray& side = checkers(c);
    for (int slot = 1; slot <= place::SlotsPerPlace; ++slot) {
        for (const CheckerRecord& r : side) {
            if (r.slot != slot)
                continue;
            const QPoint at = placeOf(r);
            if (leaveOut && r.slot == leaveOut->slot && at == placeOf(*leaveOut))
                continue;
            drawChecker(m_buffer, c, at.x(), at.y());
        }
    }
}

void BoardDisplay::showMiddleGameboard()
{
    if (m_empty.isNull())
        return;
    m_buffer = m_empty.copy();
    drawSide(Black, nullptr);
    drawSide(White, nullptr);
    m_host.applyDeadCubeRule();
    if (m_game.theCubeVal <= 1)
        showCube(0, 1);
    else
        showCube(m_game.blackOwnsCube ? 3 : 4, m_game.theCubeVal);
    show(m_buffer.rect());
}

bool BoardDisplay::refreshCheckers(Side side, int index)
{
    return refresh(side == Side::Black ? Black : White, index);
}

bool BoardDisplay::refresh(Colour c, int index)
{
    if (m_empty.isNull())
        return false;
    if (index < 0 || index >= 15) {
        const QString problem = QStringLiteral("no checker %1").arg(index + 1);
        m_terminal.showTerminal(c == Black ? errorIn(QStringLiteral("RefreshBlackCheckers"), problem)
                                           : errorIn(QStringLiteral("RefreshWhiteCheckers "), problem));
        return false;
    }
    const CheckerArray& before = c == Black ? m_game.blackBeforeMove : m_game.whiteBeforeMove;
    const CheckerArray& now = checkers(c);
    // Erase the whole sprite rectangle of every old place, then redraw the side without
    // the moved checker, which the glide brings in.
    for (const CheckerRecord& r : before)
        restoreFromEmpty(QRect(placeOf(r), m_checkerSize));
    drawSide(c, &now[index]);
    show(m_buffer.rect());

    for (int i = 0; i < 15; ++i) {
        const QPoint from = placeOf(before[i]);
        const QPoint to = placeOf(now[i]);
        if (from == to && before[i].slot == now[i].slot)
            continue;
        // A checker of the other colour now standing where the moved one stood (the
        // hitter, after a hit) was erased with it: put it back.
        const Colour other = c == Black ? White : Black;
        for (const CheckerRecord& o : checkers(other)) {
            if (placeOf(o) == from) {
                QPainter(&m_buffer).drawImage(from, m_sprites.standing[other]);
                show(QRect(from, m_checkerSize));
                break;
            }
        }
        animate(c, from, to);
        if (!(m_places.isTrayX(to.x()) && m_settings.prfSMove))
            return false;
        m_sound.playWav(QStringLiteral("bearoff"));
        return true;
    }
    // Nothing moved: the checker left out for the glide stands where it stood.
    const CheckerRecord& kept = now[index];
    if (kept.slot >= 1 && kept.slot <= place::SlotsPerPlace) {
        const QPoint at = placeOf(kept);
        drawChecker(m_buffer, c, at.x(), at.y());
        show(QRect(at, m_checkerSize.expandedTo(m_sprites.tray[c].size())));
    }
    return false;
}
