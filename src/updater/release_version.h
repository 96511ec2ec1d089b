#pragma once
#include <QStringView>
#include <compare>
#include <optional>

// A release's version is numbers joined by dots ("2.10.1"), nothing else. Versions
// compare part by part as numbers of any length, so 1.10.0 comes after 1.9.9, and a
// missing part counts as 0, so 1.0 and 1.0.0 are the same version. Empty when either
// text is not such a version.
std::optional<std::strong_ordering> compareVersions(QStringView left, QStringView right);
bool isVersion(QStringView text);
