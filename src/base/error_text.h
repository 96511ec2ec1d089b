#pragma once
#include <QString>

// The one place that builds the "Error in <procedure> <description>" report texts.
inline QString errorIn(const QString& procedure, const QString& description = QString())
{
    return QStringLiteral("Error in ") + procedure + QLatin1Char(' ') + description;
}

// A value from a file or the settings, quoted for a message: a long one is cut, so a
// huge stored text cannot fill the message box. "x" stays "\"x\""; 100,000 characters
// show as their first 40, "…" and "(100000 characters)".
inline QString quotedValue(const QString& value)
{
    constexpr qsizetype kShown = 40;
    if (value.size() <= kShown)
        return QLatin1Char('"') + value + QLatin1Char('"');
    return QLatin1Char('"') + value.left(kShown) + QStringLiteral("\u2026\" (") + QString::number(value.size())
        + QStringLiteral(" characters)");
}
