#pragma once
// Reads a written style back the way the client does: the geometry file and the sheet
// sizes give the checker, dice and cube places. The generator checks those places
// against the drawn board (checkers on their points, stacks clear of the bar, dice and
// cube clear of the checkers), and composes a preview of a middle-game position.
#include "style.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

namespace art {

struct LoadedStyle {
    QImage board;
    QImage checkers;
    QImage tray;
    QImage dice;
    QImage cubes;
    std::array<int, 8> values{};  // sp_left, sp_top, sp_bottom, sp_bar, sp_bearOffx, sp_bearOffy,
                                  // sp_chipOffset, sp_cubex
    // Top-left corners by place 1..28 and slot 1..15 (index 0 unused).
    std::array<std::array<QPoint, 16>, 29> places{};
};

// Loads the written files of the style folder; the error text names what is wrong.
bool loadStyle(const QString& folder, LoadedStyle& out, QString& error);

// The problems found with the loaded style drawn with the given layout; empty when none.
QStringList checkStyle(const LoadedStyle& s, const Layout& layout);

// A board with a middle-game position, a roll on each side's dice and the cube.
QImage composePreview(const LoadedStyle& s);

}  // namespace art
