// Civil dates as the calendar engine counts them: the Julian calendar up to 1582-10-04, the
// Gregorian calendar from 1582-10-15, the ten days between them do not exist, and BC years are
// negative with no year 0 (-1 is 1 BC, a Julian leap year).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cncal {

struct CivilDate {
    int year = 1;   // [kMinYear, kMaxYear], never 0
    int month = 1;  // [1, 12]
    int day = 1;    // [1, 31]
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
    friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// The years the tool accepts at all: four digits either side of the era.
inline constexpr int kMinYear = -9999;
inline constexpr int kMaxYear = 9999;

// Year (any int but 0) -> leap year of the civil calendar: Gregorian rule from 1583, Julian
// (every fourth year, counted so that 1 BC, 5 BC ... are leap) before.
bool IsCivilLeapYear(int year) noexcept;
// (Year, Month) -> days of that month, 0 for a month outside 1..12; October 1582 counts 31.
int CivilMonthDays(int year, int month) noexcept;
// True for the days 1582-10-05 to 1582-10-14 that the reform removed.
bool InReformGap(int year, int month, int day) noexcept;
// True when (Year, Month, Day) exists in the civil calendar and Year lies in kMinYear..kMaxYear.
bool IsValidCivilDate(int year, int month, int day) noexcept;

// A valid date -> the next existing day (across the reform gap and from -1-12-31 to 1-01-01).
CivilDate NextDay(CivilDate date) noexcept;
// A valid date -> the day before it.
CivilDate PreviousDay(CivilDate date) noexcept;

// A valid date -> its Julian Day Number (a continuous count: 2000-01-01 is 2451545).
std::int64_t JulianDayNumber(CivilDate date) noexcept;
// A valid date -> weekday, 0 = Sunday ... 6 = Saturday.
int CivilWeekday(CivilDate date) noexcept;

// A proleptic Gregorian date with astronomical year numbering (year 0 = 1 BC), as iCalendar
// and other Gregorian-only software write dates.
struct GregorianDate {
    int year = 1;
    int month = 1;
    int day = 1;
    friend bool operator==(const GregorianDate&, const GregorianDate&) = default;
};
// Julian Day Number -> proleptic Gregorian date.
GregorianDate GregorianFromJulianDay(std::int64_t jdn) noexcept;
// Proleptic Gregorian date -> Julian Day Number.
std::int64_t JulianDayFromGregorian(GregorianDate date) noexcept;
// A valid civil date -> the same day written in the proleptic Gregorian calendar.
GregorianDate ToGregorian(CivilDate date) noexcept;

// A date -> "YYYY-MM-DD" with the year as at least four digits after an optional minus sign.
std::string FormatCivilDate(CivilDate date);

// Result of reading a date typed by the user: the date, or a one-line reason for refusing it.
struct ParsedDate {
    std::optional<CivilDate> date;
    std::string error;  // empty when date holds a value
};
// "YYYY-MM-DD" (optional leading minus, month and day of one or two digits) -> the date, or why
// it is not one (bad form, year 0, out of range, no such day, lost in the 1582 reform).
ParsedDate ParseCivilDate(std::string_view text);

// Reads a plain decimal integer with an optional minus sign; nullopt on anything else.
std::optional<int> ParseInt(std::string_view text) noexcept;

}  // namespace cncal
