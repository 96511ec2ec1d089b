#pragma once
// The match's facts: who plays, how long the match is, the scores and what the status
// line says. The game writes them as it reads board lines and plays offline; the rules
// and every other room read them here, and a caption is made of them only where a label
// is drawn (game/captions.h). Captions are never read back.
#include <QString>
#include <optional>

// A match of a number of points, or an unlimited one. Offline a match shows 0 points
// at its start, before its first board line names its length.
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
    QString player1;                      // "You" when the local user plays; offline, after a
    QString player2;                      // match, the names come with the ratings
    std::optional<MatchLength> length;    // unset until a board line or an offline match names one
    std::optional<int> score1;            // the local side's
    std::optional<int> score2;
    QString status;                       // the status line as it shows now (blank while it blinks)
    bool operator==(const MatchFacts&) const = default;
};
