#pragma once
// Small country flags for the player list: "pics/flags/<country name in lower case>.jpg".
#include <QImage>
#include <QString>
#include <vector>

namespace art {

struct FlagPicture {
    QString fileName;
    QImage image;
};

std::vector<FlagPicture> paintFlags();

}  // namespace art
