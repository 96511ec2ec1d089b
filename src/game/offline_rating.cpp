#include "game/offline_rating.h"
#include <cfenv>
#include <cmath>

namespace {

int roundHalfEven(double x)
{
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    std::fesetround(saved);
    return static_cast<int>(r);
}

} // namespace

OfflineRatings updatedRatings(OfflineRatings before, int matchLength, bool won)
{
    const double root = std::sqrt(static_cast<double>(std::max(matchLength, 1)));
    const double p = 1.0 / (std::pow(10.0, (before.gnu - before.you) * root / 2000.0) + 1.0);
    const double d = won ? 4 * root * (1 - p) : -4 * root * p;
    return {roundHalfEven(before.you + d), roundHalfEven(before.gnu - d)};
}

QString localRatingLabel(const OfflineRatings& r)
{
    return QStringLiteral("You   %1").arg(r.you);
}

QString engineRatingLabel(const OfflineRatings& r)
{
    return QStringLiteral("GnuBG %1").arg(r.gnu);
}
