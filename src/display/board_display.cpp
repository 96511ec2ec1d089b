#include "display/board_display.h"

#include "display/geometry_file.h"
#include "display/log.h"
#include "game/game_state.h"
#include "base/reporter.h"
#include "platform/sound_player.h"
#include "base/error_text.h"
#include "base/settings.h"
#include "base/server_pane_ui.h"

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

BoardDisplay::BoardDisplay(const GameState& game, const MatchEvents& events, Settings& settings,
                           Geometry& geometry, SoundPlayer& sound, ServerPaneUi& terminal, Reporter& reporter,
                           FrameClock& clock)
    : game_(game), settings_(settings), geometry_(geometry), sound_(sound), terminal_(terminal),
      reporter_(reporter), clock_(clock)
{
    const auto follow = [&](auto announcement, auto draw) { followAnnouncement(events, announcement, &follower_, draw); };
    follow(&MatchEvents::positionShown, [this] { showMiddleGameboard(); });
    follow(&MatchEvents::checkerMoved, [this](BoardSide side, int index) { refreshCheckers(side, index); });
    follow(&MatchEvents::diceCleared, [this](DiceArea area) { clearDice(area); });
    follow(&MatchEvents::diceShown, [this](BoardSide side) { showDice(side); });
    follow(&MatchEvents::cubeShown, [this](int sideval, int value) { showCube(sideval, value); });
}

bool BoardDisplay::loadStyle(const QString& programDir, const QString& name, int screenWidthPixels)
{
    const QString chosen = resolveBoardStyle(programDir, name, screenWidthPixels);
    StyleLoad load = loadBoardStyle(programDir, chosen);
    if (!load.style) {
        qCWarning(lcDisplay) << "board style" << chosen << "not loaded:" << load.error;
        reporter_.message(kSetNewBoardStyleError + load.error);
        return false;
    }
    settings_.prfBoardStyle = chosen;
    setStyle(*load.style);
    return true;
}

void BoardDisplay::setStyle(const BoardStyle& style)
{
    style_ = style;
    empty_ = style.board.convertToFormat(QImage::Format_RGB32);
    // Shared until the first drawing into either one copies it: a new style shows the
    // empty board, so the window's first paint waits for no copies of it.
    buffer_ = empty_;
    shown_ = empty_;
    drawn_ = {};
    prepareSprites();
    notify(shown_.rect(), false);
}

void BoardDisplay::prepareSprites()
{
    const QImage& chips = style_.checkers;
    const int w = chips.width();
    const int h = chips.height() / 2;
    checkerSize_ = QSize(w, h);
    sprites_.standing[Black] = keyed(chips, QRect(0, 0, w, h), qRgb(0, 0, 0));
    sprites_.standing[White] = keyed(chips, QRect(0, h, w, h), qRgb(0, 0, 0));

    const QImage& flat = style_.trayCheckers;
    const int th = roundHalfEven(flat.height() / 2.0);
    sprites_.tray[Black] = keyed(flat, QRect(0, 0, flat.width(), th), qRgb(0, 0, 0));
    sprites_.tray[White] = keyed(flat, QRect(0, th, flat.width(), flat.height() - th), qRgb(0, 0, 0));

    // Die faces 1..6 left to right; the black row (key black) over the white row (key white).
    const QImage& dice = style_.dice;
    const double dw = dice.width() / 6.0;
    const int half = roundHalfEven(dice.height() / 2.0);
    for (int d = 1; d <= 6; ++d) {
        const int left = roundHalfEven(dw * (d - 1));
        const int width = roundHalfEven(dw * d) - left;
        sprites_.dice[Black][d] = keyed(dice, QRect(left, 0, width, half), qRgb(0, 0, 0));
        sprites_.dice[White][d] = keyed(dice, QRect(left, half, width, dice.height() - half), qRgb(255, 255, 255));
    }

    // Cube faces 1..6 for 1, 2, 4 ... 32; the seventh, at the sheet's right end, for the
    // Crawford game.
    const QImage& cubes = style_.cubes;
    const int fw = cubes.width() / 7;
    for (int f = 1; f <= 6; ++f)
        sprites_.cube[f] = keyed(cubes, QRect((f - 1) * fw, 0, fw, cubes.height()), qRgb(0, 0, 0));
    sprites_.cube[7] = keyed(cubes, QRect(cubes.width() - fw, 0, fw, cubes.height()), qRgb(0, 0, 0));
}

SpriteMetrics BoardDisplay::spriteMetrics() const
{
    return {style_.checkers.width(), roundHalfEven(style_.checkers.height() / 2.0), style_.trayCheckers.height(),
            empty_.height()};
}

void BoardDisplay::readFromDisk(const QString& filename, const QString& programDir, const QString& appDataPath)
{
    // The loaded style's name: a checked folder name, so the per-user file stays in the
    // data folder whatever the settings hold.
    ::readFromDisk(filename, GeometryFiles{programDir, appDataPath, style_.name}, spriteMetrics(), geometry_,
                   places_, reporter_);
}

QPoint BoardDisplay::placeOf(const CheckerRecord& checker) const
{
    const PixelPlace p = places_.at(checker.point, checker.slot);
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
    const double w = empty_.width();
    const double h = empty_.height();
    const int checkerWidth = style_.checkers.width();
    for (const CheckerRecord& c : game_.blackCheckers) {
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
    const double diceFace = style_.dice.width() / 6.0;
    press.onDice = 0.7 * w - 10 < x && x < 0.7 * w + 2 * diceFace + 20 && 0.45 * h - 5 < y
        && y < 0.45 * h + style_.dice.height() + 10;
    const QPoint cube = cubePlace(game_.theCubeVal == 1 ? 1 : 4);
    const QSize face(style_.cubes.width() / 7, style_.cubes.height());
    press.onCube = cube.x() < x && x < cube.x() + face.width() && cube.y() < y && y < cube.y() + face.height();
    press.rightHalf = x > 0.5 * w;
    return press;
}

void BoardDisplay::addView(BoardPictureView* view)
{
    if (!views_.contains(view))
        views_.append(view);
}

void BoardDisplay::removeView(BoardPictureView* view)
{
    views_.removeAll(view);
}

void BoardDisplay::notify(const QRect& rect, bool now)
{
    for (BoardPictureView* view : std::as_const(views_))
        view->boardChanged(rect, now);
}

void BoardDisplay::show(const QRect& rect, bool now)
{
    const QRect r = rect.intersected(buffer_.rect());
    if (r.isEmpty())
        return;
    QPainter p(&shown_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r.topLeft(), buffer_, r);
    p.end();
    notify(r, now);
}

void BoardDisplay::restoreFromEmpty(const QRect& rect)
{
    QPainter p(&buffer_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(rect.topLeft(), empty_, rect);
}

const CheckerArray& BoardDisplay::checkers(Colour c) const
{
    return c == Black ? game_.blackCheckers : game_.whiteCheckers;
}

void BoardDisplay::drawChecker(QImage& on, Colour c, int x, int y) const
{
    QPainter p(&on);
    p.drawImage(x, y, places_.isTrayX(x) ? sprites_.tray[c] : sprites_.standing[c]);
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
            drawChecker(buffer_, c, at.x(), at.y());
        }
    }
}

void BoardDisplay::showMiddleGameboard()
{
    if (empty_.isNull())
        return;
    buffer_ = empty_.copy();
    drawSide(Black, nullptr);
    drawSide(White, nullptr);
    if (game_.theCubeVal <= 1)
        showCube(0, 1);
    else
        showCube(game_.blackOwnsCube ? 3 : 4, game_.theCubeVal);
    show(buffer_.rect());
}

void BoardDisplay::refreshCheckers(BoardSide side, int index)
{
    refresh(side == BoardSide::Black ? Black : White, index);
}

void BoardDisplay::refresh(Colour c, int index)
{
    if (empty_.isNull())
        return;
    if (index < 0 || index >= 15) {
        const QString problem = QStringLiteral("no checker %1").arg(index + 1);
        terminal_.showTerminal(c == Black ? errorIn(QStringLiteral("RefreshBlackCheckers"), problem)
                                           : errorIn(QStringLiteral("RefreshWhiteCheckers "), problem));
        return;
    }
    const CheckerArray& before = c == Black ? game_.blackBeforeMove : game_.whiteBeforeMove;
    const CheckerArray& now = checkers(c);
    // Erase the whole sprite rectangle of every old place, then redraw the side without
    // the moved checker, which the glide brings in.
    for (const CheckerRecord& r : before)
        restoreFromEmpty(QRect(placeOf(r), checkerSize_));
    drawSide(c, &now[index]);
    show(buffer_.rect());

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
                QPainter(&buffer_).drawImage(from, sprites_.standing[other]);
                show(QRect(from, checkerSize_));
                break;
            }
        }
        animate(c, from, to);
        return;
    }
    // Nothing moved: the checker left out for the glide stands where it stood.
    const CheckerRecord& kept = now[index];
    if (kept.slot >= 1 && kept.slot <= place::SlotsPerPlace) {
        const QPoint at = placeOf(kept);
        drawChecker(buffer_, c, at.x(), at.y());
        show(QRect(at, checkerSize_.expandedTo(sprites_.tray[c].size())));
    }
}
