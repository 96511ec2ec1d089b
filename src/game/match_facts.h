#pragma once
// The match's facts: who plays, how long the match is, the scores and what the status
// line says. The game writes them as it reads board lines and plays offline; they are
// the one home of the length and the scores: the rules count with them, every other
// room reads them here, and a caption is made of them only where a label is drawn
// (game/captions.h). Captions are never read back.
#include "game/offline_rating.h"
#include <QString>
#include <optional>

// A match of a number of points, or an unlimited one.
class MatchLength {
public:
    static constexpr MatchLength points(int n) { return MatchLength(n, false); }
    static constexpr MatchLength unlimited() { return MatchLength(0, true); }

    constexpr bool isUnlimited() const { return unlimited_; }
    // The points of a match of points; 0 for an unlimited match.
    constexpr int points() const { return points_; }
    bool operator==(const MatchLength&) const = default;

private:
    constexpr MatchLength(int points, bool unlimited) : points_(points), unlimited_(unlimited) {}
    int points_;
    bool unlimited_;
};

// The points of a length of points; 0 when unset or unlimited.
inline int pointsOf(const std::optional<MatchLength>& length)
{
    return length && !length->isUnlimited() ? length->points() : 0;
}

struct MatchFacts {
    QString player1;                      // "You" when the local user plays
    QString player2;
    // Offline, once a match is over, the name labels show the ratings beside the names
    // until the next names come; the names stay names.
    std::optional<OfflineRatings> ratings;
    // Unset until a board line or an offline match names one; an offline match's length
    // is kept here as it is chosen, before its start shows it.
    std::optional<MatchLength> length;
    std::optional<int> score1;            // the local side's; unset until one is shown
    std::optional<int> score2;
    // An offline match shows 0 points from its start until its first board line names
    // its length, while the rules already count with the length above.
    bool lengthShownAsZero = false;
    QString status;                       // the status line as it shows now (blank while it blinks)

    // What the rules count with: an unset length or score counts 0, and so does the
    // length of an unlimited match.
    int lengthPoints() const { return pointsOf(length); }
    int localScore() const { return score1.value_or(0); }
    int opponentScore() const { return score2.value_or(0); }
    bool operator==(const MatchFacts&) const = default;
};
