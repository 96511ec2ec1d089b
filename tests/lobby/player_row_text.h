#pragma once
// A player row written as one text, name~rating~experience~friend~location~client~status
// with the grid's friend mark ("0" a friend, "*" not), so tables of expected rows read
// as the grid does.
#include "lobby/player_row.h"
#include <QStringList>
#include <optional>
#include <ostream>

inline QString rowText(const PlayerRow& r)
{
    return QStringList{r.name,     r.rating, r.experience, r.isFriend ? QStringLiteral("0") : QStringLiteral("*"),
                       r.location, r.client, statusText(r.status)}
        .join(QLatin1Char('~'));
}

// Empty when there is no row.
inline QString rowText(const std::optional<PlayerRow>& r)
{
    return r ? rowText(*r) : QString();
}

inline void PrintTo(const PlayerRow& r, std::ostream* os)
{
    *os << rowText(r).toStdString();
}
