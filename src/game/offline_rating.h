#pragma once
// The user's rating against the engine after an offline match.
#include <QString>

struct OfflineRatings {
    int you = 1500;
    int gnu = 1500;
    bool operator==(const OfflineRatings&) const = default;
};

// With the local player's winning chance P = 1 / (10^((G - Y) * sqrt(N) / 2000) + 1),
// a win moves 4 * sqrt(N) * (1 - P) points from the engine to the player, a loss
// 4 * sqrt(N) * P the other way; both rounded to the nearest, halves to even.
OfflineRatings updatedRatings(OfflineRatings before, int matchLength, bool won);

// lblPlayer1 and lblPlayer2 while the ratings are shown: "You   1504", "GnuBG 1496".
QString localRatingLabel(const OfflineRatings& r);
QString engineRatingLabel(const OfflineRatings& r);
