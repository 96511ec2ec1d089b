#pragma once
// The match lengths the invitation window and the auto-invite list offer, as their boxes
// and the list write them: a number of points, "S" to resume the saved match, "U" for an
// unlimited match; read into what they offer, and the invitation each of them sends.
#include "game/match_facts.h"
#include <QString>
#include <optional>

inline const QString kResumeLength = QStringLiteral("S");
inline const QString kUnlimitedLength = QStringLiteral("U");

// What a length text offers: the saved match resumed, or a new match of a length.
struct OfferedLength {
    std::optional<MatchLength> length;   // unset: the saved match is resumed
    bool isResume() const { return !length; }
    bool operator==(const OfferedLength&) const = default;
};

// The text reads as a whole number (of any sign).
inline bool isWholeNumber(const QString& text)
{
    bool isNumber = false;
    text.toInt(&isNumber);
    return isNumber;
}

// "S", "U" or a length of points, a whole number from 1 to 32767; nothing for any
// other text.
inline std::optional<OfferedLength> readOfferedLength(const QString& text)
{
    constexpr int kLongest = 32767;
    if (text == kResumeLength)
        return OfferedLength{};
    if (text == kUnlimitedLength)
        return OfferedLength{MatchLength::unlimited()};
    bool isNumber = false;
    const int points = text.toInt(&isNumber);
    if (isNumber && points > 0 && points <= kLongest)
        return OfferedLength{MatchLength::points(points)};
    return std::nullopt;
}

// The match length a text names, for the game: unset for a resume or a text that
// names none.
inline std::optional<MatchLength> lengthOfferedBy(const QString& text)
{
    const std::optional<OfferedLength> offered = readOfferedLength(text);
    return offered ? offered->length : std::nullopt;
}

// The text a length box shows for an offered length: the points, "U", or "S" when it
// names none (the saved match is resumed).
inline QString lengthBoxText(const std::optional<MatchLength>& length)
{
    if (!length)
        return kResumeLength;
    return length->isUnlimited() ? kUnlimitedLength : QString::number(length->points());
}

// The line that invites the player to what is offered: "invite bob 5", "invite bob "
// (resume the saved match) or "invite bob unlimited ".
inline QString inviteLine(const QString& name, const OfferedLength& offered)
{
    const QString command = QStringLiteral("invite ") + name;
    if (offered.isResume())
        return command + QLatin1Char(' ');
    if (offered.length->isUnlimited())
        return command + QStringLiteral(" unlimited ");
    return command + QLatin1Char(' ') + QString::number(offered.length->points());
}
