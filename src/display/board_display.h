#pragma once
// The drawn board: the position model, dice and cube put on screen through an
// off-screen working copy. It follows what the game announces (game/match_events.h)
// from its construction and draws it; it never calls the game back.
//
// Surfaces (all the size of the style's board picture, pixels, origin top left):
//   boardEmpty   the style's empty board; never drawn on, the source of every erase
//   boardBuffer  the working copy; every sprite is drawn here first
//   boardShow    the visible picture; every screen (the main window's board and the
//                full-screen window's) shows this one image, so they always agree
// Checker places come from the geometry (display/geometry.h); checker, dice and cube
// sprites are the style's sheets with their colour key made transparent.
#include "display/board_description.h"
#include "display/board_style.h"
#include "display/frame_clock.h"
#include "display/geometry.h"
#include "game/board_press.h"
#include "game/match_events.h"
#include "game/checkers.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <array>
#include <optional>

struct GameState;
struct Settings;
class Reporter;
class SoundPlayer;
class ServerPaneUi;

// A view of the board picture: shows boardShow, told which rectangle changed; `now`
// asks for the change to reach the screen before the call returns (the frames of a glide).
class BoardPictureView {
public:
    virtual ~BoardPictureView() = default;
    virtual void boardChanged(const QRect& rect, bool now) = 0;
};

// Cube places, indexed by the `side` of showCube: 0 centre, 1 offered to black (the
// local side), 2 offered to white, 3 owned by black, 4 owned by white.
using CubePlaces = std::array<QPoint, 5>;

class BoardDisplay {
public:
    // Draws `game` as `events` announce its changes.
    BoardDisplay(const GameState& game, const MatchEvents& events, Settings& settings, Geometry& geometry,
                 SoundPlayer& sound, ServerPaneUi& terminal, Reporter& reporter, FrameClock& clock);
    BoardDisplay(const BoardDisplay&) = delete;
    BoardDisplay& operator=(const BoardDisplay&) = delete;

    // Board style. A name that is no style folder falls back to the first start's
    // choice; a style that cannot be loaded is reported with the file it lacks and
    // changes nothing. On success prfBoardStyle holds the name and the empty board shows.
    bool loadStyle(const QString& programDir, const QString& name, int screenWidthPixels);
    void setStyle(const BoardStyle& style);
    const BoardStyle& style() const { return style_; }
    QSize boardSize() const { return empty_.size(); }

    // Geometry: the style's or the editor's file; see display/geometry_file.h.
    void readFromDisk(const QString& filename, const QString& programDir, const QString& appDataPath);
    const CheckerPlaces& checkerPlaces() const { return places_; }
    // Where a checker record is drawn; (0, 0) for one that stands nowhere.
    QPoint placeOf(const CheckerRecord& checker) const;

    // What a press of a mouse button at `at` (pixels of the board picture) is on: the
    // local side's checkers whose sprite column holds it in that half of the board
    // (2 pixels of slack each side), its dice box, the cube where it stands, the right
    // half.
    BoardPress pressAt(Qt::MouseButton button, QPointF at) const;

    // Views showing boardShow.
    void addView(BoardPictureView* view);
    void removeView(BoardPictureView* view);
    const QImage& shownImage() const { return shown_; }
    const QImage& bufferImage() const { return buffer_; }

    // Drawing the model, each as its announcement asks.
    // Full repaint of board, checkers and cube from the model (no dice).
    void showMiddleGameboard();
    // Erases one side's checkers at their places before the last single move, redraws
    // them and glides the moved one (index 0..14). Hits are not looked for here: the
    // model sends a hit checker to its bar itself once this returns. Which sound the
    // move makes is the game's.
    void refreshCheckers(BoardSide side, int index);
    void clearDice(DiceArea area);
    void clearAllCubes();
    // The dice sound, die1 and die2 as that side's roll; the pause is the game's.
    void showDice(BoardSide side);
    void showCube(int side, int cubeVal);
    // Top-left corner of cube place 1..5 (centre, offered to black, offered to white,
    // owned by black, owned by white) as the last cube drawing worked them out.
    QPoint cubePlace(int place) const;
    const CubePlaces& cubePlaces() const { return cubePlaces_; }

    // Glides. Frames are shown every prfAnimDelay x 10 microseconds; no frames when the
    // side's animation is off.
    void animateBlackChecker(QPoint from, QPoint to);
    void animateWhiteChecker(QPoint from, QPoint to);
    // The first start's speed: a glide across the board in about half a second.
    void initAnimDelay();

    // The game state the board draws, and the dice and cube as drawn last.
    const GameState& game() const { return game_; }
    const DrawnDiceAndCube& drawnDiceAndCube() const { return drawn_; }

    int checkerWidth() const { return checkerSize_.width(); }
    int checkerHeight() const { return checkerSize_.height(); }

private:
    enum Colour { Black = 0, White = 1 };
    struct Sprites {
        QImage standing[2];
        QImage tray[2];
        QImage dice[2][7];     // [colour][face 1..6]
        QImage cube[8];        // faces 1..7
    };
    void prepareSprites();
    const CheckerArray& checkers(Colour c) const;
    void drawChecker(QImage& on, Colour c, int x, int y) const;
    void drawSide(Colour c, const CheckerRecord* leaveOut);
    void refresh(Colour c, int index);
    void animate(Colour c, QPoint from, QPoint to);
    void drawDice(Colour c);
    // Copy a rectangle of the working copy to the visible picture and tell the screens.
    void show(const QRect& rect, bool now = false);
    void restoreFromEmpty(const QRect& rect);
    void notify(const QRect& rect, bool now);
    SpriteMetrics spriteMetrics() const;

    const GameState& game_;
    Settings& settings_;
    Geometry& geometry_;
    SoundPlayer& sound_;
    ServerPaneUi& terminal_;
    Reporter& reporter_;
    FrameClock& clock_;

    BoardStyle style_;
    QImage empty_;
    QImage buffer_;
    QImage shown_;
    Sprites sprites_;
    QSize checkerSize_;
    CheckerPlaces places_;
    CubePlaces cubePlaces_{};
    DrawnDiceAndCube drawn_;
    QList<BoardPictureView*> views_;
    QObject follower_;   // the receiver of the game's announcements; they end with it
};
