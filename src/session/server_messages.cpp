#include "session/server_messages.h"

namespace {
bool on(const ServerLine& l, qsizetype i)
{
    return !l.is(i, "0");
}
}

WhoRecord WhoRecord::read(const ServerLine& l)
{
    WhoRecord r;
    r.name = l.t(2);
    r.opponent = l.t(3);
    r.watching = l.t(4);
    r.ready = l.is(5, "1");
    r.away = l.is(6, "1");
    r.rating = l.t(7).toDouble();
    r.experience = l.t(8).toInt();
    r.idle = l.t(9).toInt();
    r.loginTime = l.t(10).toLongLong();
    r.host = l.t(11);
    r.client = l.t(12);
    r.email = l.t(13);
    r.complete = l.count() > 12;
    r.line = l.text();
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
