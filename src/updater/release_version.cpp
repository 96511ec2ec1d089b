#include "updater/release_version.h"
#include <QList>

namespace {
// The parts without their leading zeros, or empty when the text is not a version.
std::optional<QList<QStringView>> partsOf(QStringView version)
{
    QList<QStringView> parts;
    for (QStringView part : version.tokenize(u'.')) {
        if (part.isEmpty())
            return std::nullopt;
        for (const QChar c : part)
            if (c < u'0' || c > u'9')
                return std::nullopt;
        while (part.size() > 1 && part.front() == u'0')
            part = part.mid(1);
        parts.append(part);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts;
}

std::strong_ordering comparePart(QStringView left, QStringView right)
{
    if (left.size() != right.size())
        return left.size() <=> right.size();
    const int order = left.compare(right);
    return order <=> 0;
}
} // namespace

std::optional<std::strong_ordering> compareVersions(QStringView left, QStringView right)
{
    const auto leftParts = partsOf(left);
    const auto rightParts = partsOf(right);
    if (!leftParts || !rightParts)
        return std::nullopt;
    const QStringView zero = u"0";
    for (qsizetype i = 0; i < std::max(leftParts->size(), rightParts->size()); ++i) {
        const auto order = comparePart(leftParts->value(i, zero), rightParts->value(i, zero));
        if (order != 0)
            return order;
    }
    return std::strong_ordering::equal;
}

bool isVersion(QStringView text)
{
    return partsOf(text).has_value();
}
