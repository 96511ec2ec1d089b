#pragma once
// Conversions of stored setting texts into values, with the rules the settings file has
// always been read by: decimal numbers with a point (or the user's decimal sign),
// "&H" hexadecimal for whole numbers, Booleans as "True"/"False" in any letter case or
// a number (0 being False). A failure carries a description for the user.
#include <QString>
#include <QStringView>
#include <optional>

template <class T>
struct Converted {
    T value{};
    QString error;  // empty on success
    bool ok() const { return error.isEmpty(); }
};

// The number a text reads as, or nothing when it reads as no number.
std::optional<double> readNumber(QStringView text);

Converted<qint16> toInt16(QStringView text);
Converted<qint32> toInt32(QStringView text);
// A server port: a whole number from 1 to 65535.
Converted<int> toPort(QStringView text);
Converted<float> toSingle(QStringView text);
Converted<double> toDouble(QStringView text);
Converted<bool> toBoolean(QStringView text);

// The text form a Single or Double is stored in: 9 as "9", ten and a half as "10.5".
QString numberText(double value);
inline QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
