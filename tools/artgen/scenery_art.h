#pragma once
// Pictures around the board: the player-list background ("pics/back.jpg"), the
// full-screen backgrounds ("pics/backgrounds/*.jpg") and the desktop icon.
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace art {

QImage paintPlayerListBackground();

struct Background {
    QString fileName;
    QSize size;
    int look;  // which of the background looks
};

// The full-screen backgrounds: one per common screen width, named by that width, as
// the full-screen window's fallback expects ("1600.jpg"), and a few more looks.
std::vector<Background> backgroundList();
QImage paintBackground(const Background& b);

QImage paintIcon(int size);

}  // namespace art
