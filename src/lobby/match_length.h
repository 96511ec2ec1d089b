#pragma once
// The match length texts of the invitation window and the auto-invite list: a number
// of points, "S" to resume the saved match, "U" for an unlimited match.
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
