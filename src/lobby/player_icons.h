#pragma once
// The ten pictures of the player grids, by their number: 1 to 6 the rating bands
// (6 the highest), 7 Playing, 8 Ready, 9 Idle, 10 the friend mark. They are drawn
// once, at their first use.
#include <QIcon>

enum class PlayerPicture { Playing = 7, Ready = 8, Idle = 9, Friend = 10 };

// The picture of that number; a null icon for any other number.
QIcon playerPicture(int number);
inline QIcon playerPicture(PlayerPicture which) { return playerPicture(static_cast<int>(which)); }

// The side of the square pictures, in pixels.
inline constexpr int kPlayerPictureSize = 16;
