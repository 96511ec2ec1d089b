#pragma once
// The main window's caption: the program's name and the time and date of the last
// board style load, in the names of the given locale. It is set at each style load and
// does not run as a clock.
#include <QDateTime>
#include <QLocale>
#include <QString>

QString windowCaption(const QDateTime& at, const QLocale& locale = QLocale());
