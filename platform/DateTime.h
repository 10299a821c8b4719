// The date-time value of the programs and the run-time date functions over it.
//
// A TDateTime counts days since 1899-12-30 00:00; its fraction is the time of day. The day of
// a value is its integer part truncated toward zero, so -1.25 is 1899-12-29 at 06:00. The plain
// functions write dates in the proleptic Gregorian calendar; the Civil ones below write them as
// history does (Julian up to 1582-10-04, Gregorian from 1582-10-15). Both accept the years 1 to
// 9999 only: anything else (including NaN and infinities) is refused, never turned into a wrong
// date.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

using TDateTime = double;

struct DateParts {
    int year = 0;   // [1, 9999]
    int month = 0;  // [1, 12]
    int day = 0;    // [1, 31]
    friend bool operator==(const DateParts&, const DateParts&) = default;
};

// Raised by the throwing forms below for a date that does not exist or is out of range.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

// Gregorian rule applied to every year: divisible by 4 and not by 100, or by 400.
constexpr bool IsLeapYear(int year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days of a Gregorian month; 0 for a month outside 1..12.
constexpr int DaysInMonth(int year, int month) noexcept {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// True for an existing date of the years 1..9999.
constexpr bool IsValidDate(int year, int month, int day) noexcept {
    return year >= kMinYear && year <= kMaxYear && day >= 1 && day <= DaysInMonth(year, month);
}

// Year, month and day -> the date at 00:00; nullopt for a date that does not exist.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day) noexcept;
// As TryEncodeDate, but raises EConvertError for a date that does not exist.
TDateTime EncodeDate(int year, int month, int day);

// The date of a value; nullopt when it is not finite or its year is outside 1..9999.
std::optional<DateParts> TryDecodeDate(TDateTime value) noexcept;
// As TryDecodeDate, but raises EConvertError.
DateParts DecodeDate(TDateTime value);

// True when the value's date lies in the years 1..9999.
bool IsValidDateTime(TDateTime value) noexcept;

// The local date and time of day now.
TDateTime Now();

// The value moved by whole days (the next day for days = 1); the time of day is kept.
constexpr TDateTime IncDay(TDateTime value, int days = 1) noexcept { return value + days; }

// 1 = Sunday, 2 = Monday ... 7 = Saturday. Raises EConvertError for a value out of range.
int DayOfWeek(TDateTime value);

// ISO 8601 week number, 1..53: weeks run Monday to Sunday and week 1 holds the year's first
// Thursday, so the first days of January may lie in week 52 or 53 of the year before.
// Raises EConvertError for a value out of range.
int WeekOfTheYear(TDateTime value);

// "YYYY-MM-DD". Raises EConvertError for a value out of range.
std::string FormatDateISO(TDateTime value);

// Plain decimal digits with a leading minus sign for negative numbers.
std::string IntToStr(long long value);
// The inverse of IntToStr: optional sign, decimal digits, nothing else; nullopt on any other
// text and on values outside int.
std::optional<int> StrToInt(std::string_view text) noexcept;

// ---- The civil calendar: Julian up to 1582-10-04, Gregorian from 1582-10-15 ----
// The ten days 1582-10-05..14 do not exist. Years are any int but 0: -1 is 1 BC, a Julian leap
// year, and it is followed by the year 1.

// Year (not 0) -> true for a leap year: the Gregorian rule from 1583, every fourth year before.
constexpr bool IsCivilLeapYear(int year) noexcept {
    if (year > 1582) return IsLeapYear(year);
    const int astronomical = year < 0 ? year + 1 : year;  // 1 BC is 0
    return astronomical % 4 == 0;  // also right for negative multiples of 4
}

// (Year, month) -> the month's last day number, 28..31; 0 for a month outside 1..12. October
// 1582 ends on the 31st although only 21 of its days exist.
constexpr int CivilLastDayOfMonth(int year, int month) noexcept {
    if (month == 2) return IsCivilLeapYear(year) ? 29 : 28;
    return DaysInMonth(2001, month);
}

// True for the days 1582-10-05 to 1582-10-14 that the calendar reform removed.
constexpr bool InReformGap(int year, int month, int day) noexcept {
    return year == 1582 && month == 10 && day >= 5 && day <= 14;
}

// True for a date that exists in the civil calendar (any year but 0).
constexpr bool IsCivilDate(int year, int month, int day) noexcept {
    return year != 0 && day >= 1 && day <= CivilLastDayOfMonth(year, month) &&
           !InReformGap(year, month, day);
}

// (Year, month) -> how many days of the month exist: 28..31, 21 for October 1582; 0 for a month
// outside 1..12.
constexpr int CivilDaysInMonth(int year, int month) noexcept {
    return year == 1582 && month == 10 ? 21 : CivilLastDayOfMonth(year, month);
}

// An existing civil date -> its Julian Day Number (2000-01-01 is 2451545, 1582-10-15 2299161).
std::int64_t CivilToJulianDay(int year, int month, int day) noexcept;
// Julian Day Number -> the civil date of that day (year negative before 1 AD, never 0).
DateParts CivilFromJulianDay(std::int64_t jdn) noexcept;

// Year, month and day of the civil calendar (years 1..9999) -> the date at 00:00; nullopt for a
// date that does not exist.
std::optional<TDateTime> TryEncodeCivilDate(int year, int month, int day) noexcept;
// As TryEncodeCivilDate, but raises EConvertError.
TDateTime EncodeCivilDate(int year, int month, int day);
// The civil date of a value; nullopt when it is not finite or its civil year is outside 1..9999.
std::optional<DateParts> TryDecodeCivilDate(TDateTime value) noexcept;
// As TryDecodeCivilDate, but raises EConvertError.
DateParts DecodeCivilDate(TDateTime value);
// 1 = Sunday ... 7 = Saturday for a value of the civil years 1..9999; raises EConvertError.
int CivilDayOfWeek(TDateTime value);
// ISO 8601 week number 1..53 counted in the civil year of the week's Thursday; raises
// EConvertError for a value outside the civil years 1..9999.
int CivilWeekOfTheYear(TDateTime value);

}  // namespace platform
