#include "platform/twips.h"
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

static constexpr double kTwipsPerInch = 1440.0;

int twipsPerPixelForDpi(double dotsPerInch)
{
    if (!(dotsPerInch > 0))
        return TwipsPerPixel().x;
    return std::max(1, static_cast<int>(std::lround(kTwipsPerInch / dotsPerInch)));
}

TwipsPerPixel twipsPerPixel(const QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {twipsPerPixelForDpi(screen->logicalDotsPerInchX()), twipsPerPixelForDpi(screen->logicalDotsPerInchY())};
}
