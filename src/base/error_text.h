#pragma once
#include <QString>

// The one place that builds the "Error in <procedure> <description>" report texts.
inline QString errorIn(const QString& procedure, const QString& description = QString())
{
    return QStringLiteral("Error in ") + procedure + QLatin1Char(' ') + description;
}
