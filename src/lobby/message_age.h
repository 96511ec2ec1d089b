#pragma once
// How old a message the server stored for the user is, as the kibitz pane shows it:
// "5 minutes ago ", "2 hours ago ", "3 days ago ". Both times are seconds since
// 1970-01-01 00:00:00 UTC, so the age is right whatever the time zone or daylight
// saving of this computer.
#include <QString>

// Empty for a message written now or later, and for one 30 days old or older.
QString formatMessageAge(qint64 sentAtUtc, qint64 nowUtc);
