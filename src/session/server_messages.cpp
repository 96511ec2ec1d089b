#include "session/server_messages.h"

#include <limits>

namespace {
bool on(const ServerLine& l, qsizetype i)
{
    return !l.is(i, "0");
}
}

std::optional<double> readRating(QStringView text)
{
    bool ok = false;
    const double rating = text.toDouble(&ok);
    // Compared before any rounding, so no value outside the limit is ever turned into a
    // whole number; NaN fails both comparisons.
    if (!ok || !(rating >= -kRatingLimit - 0.5 && rating < kRatingLimit + 0.5))
        return std::nullopt;
    return rating;
}

WhoRecord WhoRecord::read(const ServerLine& l)
{
    // Fields are cut at blanks only: a host or client holding ":" or "," keeps its place
    // and cannot shift the fields after it.
    const QStringList f = l.text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto t = [&f](qsizetype i) { return i <= f.size() ? f.at(i - 1) : QString(); };
    WhoRecord r;
    r.name = t(2);
    r.opponent = t(3);
    r.watching = t(4);
    r.ready = t(5) == QLatin1String("1");
    r.away = t(6) == QLatin1String("1");
    const std::optional<double> rating = readRating(t(7));
    bool experienceOk = false;
    r.experience = t(8).toInt(&experienceOk);
    r.idle = t(9).toInt();
    r.loginTime = t(10).toLongLong();
    r.host = t(11);
    r.client = t(12);
    r.email = t(13);
    r.complete = f.size() > 12;
    r.line = l.text();
    if (rating)
        r.rating = *rating;
    if (!r.complete)
        return r;
    // One arg() call each, so a "%2" in the server's text stays as it is.
    if (!rating)
        r.error = QStringLiteral("a rating of %1 is no number from %2 to %3")
                      .arg(t(7), QString::number(-kRatingLimit), QString::number(kRatingLimit));
    else if (!experienceOk)
        r.error = QStringLiteral("an experience of %1 is no whole number from %2 to %3")
                      .arg(t(8), QString::number(std::numeric_limits<int>::min()),
                           QString::number(std::numeric_limits<int>::max()));
    return r;
}

Logout Logout::read(const ServerLine& l)
{
    Logout r;
    r.name = l.t(2);
    r.message = l.joinFrom(3).chopped(l.count() > 2 ? 1 : 0);
    r.complete = l.count() == 5;
    r.line = l.text();
    return r;
}

OwnInformation OwnInformation::read(const ServerLine& l)
{
    OwnInformation r;
    r.name = l.t(2);
    r.allowPip = on(l, 3);
    r.autoBoard = on(l, 4);
    r.autoDouble = on(l, 5);
    r.autoMove = on(l, 6);
    r.away = on(l, 7);
    r.bell = on(l, 8);
    r.crawford = on(l, 9);
    r.askDouble = on(l, 10);
    r.experience = l.t(11).toInt();
    r.greedy = on(l, 12);
    r.moreBoards = on(l, 13);
    r.moves = on(l, 14);
    r.notify = on(l, 15);
    r.rating = l.t(16).toDouble();
    r.ratings = on(l, 17);
    r.ready = on(l, 18);
    r.redoubles = on(l, 19);
    r.report = on(l, 20);
    r.silent = on(l, 21);
    r.timezone = l.t(22);
    return r;
}
