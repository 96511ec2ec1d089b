#include "mainwindow/window_caption.h"
#include <gtest/gtest.h>

namespace {

TEST(WindowCaption, TheNameSevenBlanksThenTheTimeAndDateOfTheStyleLoad)
{
    const struct {
        QDateTime at;
        const char* caption;
    } cases[] = {
        {{QDate(2026, 12, 14), QTime(15, 7)}, "Brenvoke       3:07 PM - Monday, Dec 14 2026"},
        {{QDate(2027, 1, 1), QTime(9, 30, 59)}, "Brenvoke       9:30 AM - Friday, Jan 1 2027"},
        {{QDate(2026, 7, 4), QTime(0, 5)}, "Brenvoke       12:05 AM - Saturday, Jul 4 2026"},
        {{QDate(2026, 2, 28), QTime(12, 0)}, "Brenvoke       12:00 PM - Saturday, Feb 28 2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(windowCaption(c.at, QLocale(QLocale::English, QLocale::UnitedStates)).toStdString(), c.caption);
    }
}

} // namespace
