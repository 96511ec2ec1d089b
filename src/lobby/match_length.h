#pragma once
// The match length texts of the invitation window and the auto-invite list: a number
// of points, "S" to resume the saved match, "U" for an unlimited match; and the
// invitation each of them sends.
#include <QString>

inline const QString kResumeLength = QStringLiteral("S");
inline const QString kUnlimitedLength = QStringLiteral("U");

// The text reads as a whole number (of any sign).
inline bool isWholeNumber(const QString& text)
{
    bool isNumber = false;
    text.toInt(&isNumber);
    return isNumber;
}

// A length of points: a whole number from 1 to 32767; 0 for any other text.
inline int pointsOf(const QString& length)
{
    constexpr int kLongest = 32767;
    bool isNumber = false;
    const int points = length.toInt(&isNumber);
    return isNumber && points > 0 && points <= kLongest ? points : 0;
}

// The line that invites the player to a match of that length: "invite bob 5",
// "invite bob " (resume the saved match) or "invite bob unlimited "; empty for a length
// that is none of these.
inline QString inviteLine(const QString& name, const QString& length)
{
    const QString command = QStringLiteral("invite ") + name;
    if (pointsOf(length) > 0)
        return command + QLatin1Char(' ') + length;
    if (length == kResumeLength)
        return command + QLatin1Char(' ');
    if (length == kUnlimitedLength)
        return command + QStringLiteral(" unlimited ");
    return QString();
}
