#include "base/text_convert.h"
#include <QLocale>
#include <cmath>
#include <limits>

namespace {

const QString typeMismatch = QStringLiteral("Type mismatch");
const QString overflow = QStringLiteral("Overflow");

std::optional<double> readHex(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    bool ok = false;
    const quint32 bits = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // Eight hex digits are a 32-bit pattern, so &HFFFFFFFF reads as -1.
    return digits.size() == 8 ? double(qint32(bits)) : double(bits);
}

template <class Int>
Converted<Int> toWhole(QStringView text)
{
    const auto number = readNumber(text);
    if (!number)
        return {Int{}, typeMismatch};
    // Halves round to the even neighbour, as stored values always have.
    const double rounded = std::nearbyint(*number);
    if (rounded < double(std::numeric_limits<Int>::min()) || rounded > double(std::numeric_limits<Int>::max()))
        return {Int{}, overflow};
    return {Int(rounded), {}};
}

}

std::optional<double> readNumber(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t.startsWith(u"&H", Qt::CaseInsensitive))
        return readHex(t.mid(2));
    bool ok = false;
    double value = QLocale::c().toDouble(t, &ok);
    if (!ok)
        value = QLocale::system().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Converted<qint16> toInt16(QStringView text) { return toWhole<qint16>(text); }
Converted<qint32> toInt32(QStringView text) { return toWhole<qint32>(text); }

Converted<int> toPort(QStringView text)
{
    const auto number = readNumber(text);
    if (!number || *number != std::floor(*number) || *number < 1 || *number > 65535)
        return {0, QStringLiteral("Not a port from 1 to 65535")};
    return {int(*number), {}};
}

Converted<double> toDouble(QStringView text)
{
    const auto number = readNumber(text);
    if (!number)
        return {0, typeMismatch};
    return {*number, {}};
}

Converted<float> toSingle(QStringView text)
{
    const auto number = toDouble(text);
    if (!number.ok())
        return {0, number.error};
    if (std::fabs(number.value) > double(std::numeric_limits<float>::max()))
        return {0, overflow};
    return {float(number.value), {}};
}

Converted<bool> toBoolean(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return {true, {}};
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return {false, {}};
    if (const auto number = readNumber(t))
        return {*number != 0, {}};
    return {false, typeMismatch};
}

QString numberText(double value)
{
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}
