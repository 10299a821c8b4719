// Dates as people type them into the standalone calendar: on its command line and in its
// "转到日期" dialog. A Western date is a civil date (Julian up to 1582-10-04, Gregorian from
// 1582-10-15), the calendar's day count is days since 1899-12-30.
#pragma once

#include <QString>
#include <optional>

#include "platform/DateTime.h"

// The years the calendar shows.
inline constexpr int kFirstShownYear = 1;
inline constexpr int kLastShownYear = 2100;

// The result of reading typed text: the day (at 00:00), or a message for the user saying why
// the text names no day the calendar can show.
struct TDateInput {
    std::optional<platform::TDateTime> date;
    QString error;  // empty exactly when date holds a value
};

// "YYYY-MM-DD" (month and day of one or two digits, blanks around allowed) -> the civil day in
// the years 1..2100, or why not (not of that form, no such day, outside the years shown).
TDateInput ReadWesternDate(const QString& text);

// What the "转到日期" dialog accepts: a Western date as ReadWesternDate, or a lunar date (a
// text beginning with "农历") -> the day, or a message saying why not.
TDateInput ReadDateInput(const QString& text);
