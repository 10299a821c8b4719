// The civil date and the one day count every layer of the calendar shares.
//
// A civil date is a date as history writes it: the Julian calendar up to 1582-10-04, the
// Gregorian calendar from 1582-10-15, the ten days between them do not exist, and the years
// before AD 1 are negative with no year 0 (-1 is 1 BC, a Julian leap year).
//
// Days are counted by their Julian Day Number (JDN), a continuous count that runs on across
// the reform and across the era: 2000-01-01 is 2451545, 1582-10-04 is 2299160 and 1582-10-15
// the next day, 2299161. Weekdays and distances between dates come from it.
//
// Nothing here throws or has undefined behaviour for any value of its arguments (every int,
// every 64-bit day count); a function documented for an existing date gives an unspecified
// (but defined) result for any other. A day whose year an int cannot hold comes back as
// {0, 0, 0}: no civil date (year 0), and no Gregorian date (month 0).
#pragma once

#include <compare>
#include <cstdint>

#include "cncal/Namespace.h"

CNCAL_BEGIN_NAMESPACE

struct CivilDate {
    int year = 1;   // never 0; negative before AD 1
    int month = 1;  // [1, 12]
    int day = 1;    // [1, 31]
    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
    // Field by field, which is the order of days for existing dates.
    friend constexpr auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// The years the calendar covers, in every program and in the library: lunar dates, solar
// terms and the almanac are known for them. 2100 is where the leap-month table ends.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 2100;

// Gregorian rule, applied to any year: divisible by 4 and not by 100, or divisible by 400.
constexpr bool IsGregorianLeapYear(int year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Civil rule: the Gregorian rule from 1583, every fourth year before (1 BC, 5 BC ... are leap,
// and 0, which no civil date has, counts like 1 BC).
constexpr bool IsCivilLeapYear(int year) noexcept {
    if (year > 1582) return IsGregorianLeapYear(year);
    const std::int64_t astronomical = year < 0 ? std::int64_t{year} + 1 : year;  // 1 BC is 0
    return astronomical % 4 == 0;  // also right for negative multiples of 4
}

namespace detail {
// Days of each month 1..12 of a common year (index 0 unused).
inline constexpr int kMonthLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace detail

// (Month, leap year?) -> the month's length, 28..31; 0 for a month outside 1..12. A table
// read, not a switch: a jump table on random months mispredicts nearly every time.
constexpr int MonthLength(int month, bool leap) noexcept {
    if (month < 1 || month > 12) return 0;
    return detail::kMonthLengths[month] + (month == 2 && leap ? 1 : 0);
}

// (Year, month) -> the month's last day number by the civil rule, 28..31; 0 for a month
// outside 1..12. October 1582 ends on the 31st although only 21 of its days exist.
constexpr int CivilLastDayOfMonth(int year, int month) noexcept {
    // Only February asks whether the year is a leap year.
    if (month == 2) return IsCivilLeapYear(year) ? 29 : 28;
    return MonthLength(month, false);
}

// True for the days 1582-10-05 to 1582-10-14 that the calendar reform removed.
constexpr bool InReformGap(int year, int month, int day) noexcept {
    return year == 1582 && month == 10 && day >= 5 && day <= 14;
}
constexpr bool InReformGap(CivilDate date) noexcept {
    return InReformGap(date.year, date.month, date.day);
}

// True for a date that exists in the civil calendar (any year but 0).
constexpr bool IsCivilDate(int year, int month, int day) noexcept {
    return year != 0 && day >= 1 && day <= CivilLastDayOfMonth(year, month) &&
           !InReformGap(year, month, day);
}
constexpr bool IsCivilDate(CivilDate date) noexcept {
    return IsCivilDate(date.year, date.month, date.day);
}

// (Year, month) -> how many days of the month exist: 28..31, 21 for October 1582; 0 for a month
// outside 1..12.
constexpr int CivilDaysInMonth(int year, int month) noexcept {
    return year == 1582 && month == 10 ? 21 : CivilLastDayOfMonth(year, month);
}

// The first Gregorian day, 1582-10-15.
inline constexpr std::int64_t kReformJulianDay = 2299161;

// A proleptic Gregorian date with astronomical year numbering (year 0 = 1 BC), as iCalendar and
// other Gregorian-only software write dates; also the calendar of the desktop date-time value.
struct GregorianDate {
    int year = 1;
    int month = 1;
    int day = 1;
    friend constexpr bool operator==(const GregorianDate&, const GregorianDate&) = default;
};

// A proleptic Gregorian date -> its Julian Day Number. Day is added as given, so day 0 is the
// last day of the month before.
std::int64_t JulianDayFromGregorian(GregorianDate date) noexcept;
// Julian Day Number -> proleptic Gregorian date; {0, 0, 0} when its year does not fit an int.
GregorianDate GregorianFromJulianDay(std::int64_t jdn) noexcept;

// An existing civil date -> its Julian Day Number.
std::int64_t JulianDayNumber(CivilDate date) noexcept;
// Julian Day Number -> the civil date of that day; {0, 0, 0} when its year does not fit an
// int (before -2147483648-01-01 or after 2147483647-12-31).
CivilDate CivilFromJulianDay(std::int64_t jdn) noexcept;

// An existing civil date -> the same day written in the proleptic Gregorian calendar; {0, 0, 0}
// when that year does not fit an int (the Julian calendar's earliest years lie more days back).
GregorianDate ToGregorian(CivilDate date) noexcept;

// An existing date moved by whole days (across the reform and from 1 BC to AD 1); {0, 0, 0}
// when the day reached has no int year, so NextDay of 2147483647-12-31 and PreviousDay of
// -2147483648-01-01 are no dates rather than dates at the other end.
CivilDate AddDays(CivilDate date, std::int64_t count) noexcept;
inline CivilDate NextDay(CivilDate date) noexcept { return AddDays(date, 1); }
inline CivilDate PreviousDay(CivilDate date) noexcept { return AddDays(date, -1); }

// Days from `from` to `to`, negative when `to` comes first.
inline std::int64_t DaysBetween(CivilDate from, CivilDate to) noexcept {
    return JulianDayNumber(to) - JulianDayNumber(from);
}

// The weekday of a Julian Day Number: 0 = Sunday ... 6 = Saturday.
int WeekdayOfJulianDay(std::int64_t jdn) noexcept;
// The weekday of an existing date: 0 = Sunday ... 6 = Saturday.
inline int CivilWeekday(CivilDate date) noexcept {
    return WeekdayOfJulianDay(JulianDayNumber(date));
}

// An existing date -> its ISO 8601 week number, 1..53: weeks run Monday to Sunday and belong to
// the civil year of their Thursday, so the first days of January may lie in week 52 or 53 of
// the year before.
int IsoWeekOf(CivilDate date) noexcept;

CNCAL_END_NAMESPACE
