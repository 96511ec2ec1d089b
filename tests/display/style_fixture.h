#pragma once
// Tiny board styles drawn for the tests: flat colours, so a pixel tells what was drawn.
#include "display/geometry.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace fixture {

// Board 320 x 240; checkers 20 x 20; tray checkers 20 x 6; dice faces 12 x 12;
// cube faces 16 x 16.
constexpr int kBoardWidth = 320;
constexpr int kBoardHeight = 240;
constexpr Geometry kGeometry{10, 10, 30, 20, 6, 0, 2, 150};

inline const QColor kFelt{0, 120, 0};
inline const QColor kBlackChecker{200, 30, 30};
inline const QColor kWhiteChecker{240, 240, 200};
inline const QColor kBlackTray{150, 20, 20};
inline const QColor kWhiteTray{20, 20, 150};
// Die face d of the black row is (20 d, 100, 200); of the white row (20 d, 200, 100).
QColor blackDie(int d);
QColor whiteDie(int d);
// Cube face f (1..7) is (30 f, 30 f, 90).
QColor cubeFace(int f);

// Writes "pics/<name>/" with every style file under `programDir`, plus "pics/back.jpg".
// `leaveOut` names files not to write.
void writeStyle(const QString& programDir, const QString& name, const QStringList& leaveOut = {},
                const QColor& felt = kFelt);

} // namespace fixture
